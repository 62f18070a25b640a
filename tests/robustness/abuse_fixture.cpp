/*
 * Gives the robustness tests their seeds, prepared players and access to the data folder. One
 * seed, from the environment and the shard number, drives both the fixture's random choices and
 * the game, so a failing shard can be run again with the same choices.
 */
#include "robustness/abuse_fixture.h"

#include "common/bot/menu.h"
#include "common/bot/phase.h"
#include "core/services/google_play_games_manager.h"
#include "meta/training/player_training_stat_data.h"
#include "online/online_manager.h"

namespace bk {
namespace {

std::uint64_t FirstSeed() {
  // Shard 3 runs seed 4 by default, and 104 with BK_FIRST_SEED=101. Move on by at least the number
  // of shards, or seeds repeat.
  const char* text = std::getenv("BK_FIRST_SEED");
  return text ? std::stoull(text) : 1;
}

// Takes the name by value, as the coroutine may still need it after the caller's string is gone.
Sequence CreateAccount(std::string name) { co_await OnlineManager::Instance().CreateAccount(std::move(name)); }

}  // namespace

AbuseFixture::AbuseFixture() : seed(FirstSeed() + GetParam()) {
  options.seed = seed;
  Log::SetPrintedLevel(LogLevel::Error);
}

void AbuseFixture::SaveVeteran(int chapterIndex, int levelIndex) {
  BootToEmptyScene();
  Game().SetChapterReachedIndex(chapterIndex);
  Game().SetLevelReachedIndex(levelIndex);
  for (CurrencyData* currency : Game().Currencies()) currency->SetAmount(5000);
  GearList& owned = Game().OwnedGear();
  for (GearData* kind : Game().GearDataDB()) {
    // Index starts at 0 and tiers at 1.
    const int tier = 1 + static_cast<int>(random.Index(Game().TierDatas().size()));
    owned.push_back(std::make_shared<GearInstance>(*kind, tier));
  }
  // Draws with repetition, so some pieces are tried twice and others never.
  for (std::size_t i = 0; i < owned.size(); ++i) Game().EquipGear(owned[random.Index(owned.size())]);
  // Leaves two levels to buy, so that upgrading stays possible.
  for (TownUpgradeData* upgrade : Game().TownUpgradeDataDB()) upgrade->SetCurrentLevel(upgrade->GetMaxLevel() - 2);
  Game().PlayerTrainingHealth().SetLevel(Game().PlayerTrainingHealth().GetMaxLevel() - 1);
  Saves().Save();
}

void AbuseFixture::BootToMap() {
  Boot();
  bot::Driver driver = Bot();
  bot::ReachMap(driver);
}

void AbuseFixture::BootAndResume() {
  Boot();
  Bot().Tap("ResumePopup/YesButton");
  Bot().Await("the resumed level", [] { return bot::CurrentPhase() != bot::Phase::None; });
}

StandInServer& AbuseFixture::StartServer() {
  // Writes into the options that a launch reads. A second call destroys the earlier server and
  // with it any reference handed out.
  server.emplace().Configure(options.platform.settings, folder.Path());
  return *server;
}

void AbuseFixture::JoinRanked() {
  GooglePlayGamesManager::Instance().ManuallySignIn();
  Frames(5);
  OnlineManager::Instance().Run(CreateAccount(fmt::format("Ada{}", random.Index(100000))));
  // A failed assertion leaves only this function; callers have to check for it themselves.
  ASSERT_TRUE(RunUntil([] { return OnlineManager::Instance().CurrentPlayerState().has_value(); }));
}

AbuseFixture::Files AbuseFixture::ReadDataFolder() const {
  const std::filesystem::path& root = options.platform.dataDirectory;
  Files files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    // Keys are relative to the root, so two readings can be compared and written back. Folders
    // themselves aren't recorded.
    if (entry.is_regular_file()) files[entry.path().lexically_relative(root)] = platform::ReadFile(entry).value();
  }
  return files;
}

void AbuseFixture::ReplaceDataFolder(const Files& files) {
  // Must come first, or the running game could write into the emptied folder.
  Quit();
  std::filesystem::remove_all(options.platform.dataDirectory);
  for (const auto& [name, bytes] : files) WriteSave(bytes, name);
}

}  // namespace bk
