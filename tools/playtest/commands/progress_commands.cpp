// The player's saved progress.

#include <span>

#include "core/save/save_manager.h"
#include "core/state/game_manager.h"
#include "engine/content/content.h"
#include "platform/files.h"
#include "playtest/campaign.h"
#include "playtest/vocabulary.h"

namespace bk {
namespace {

// The rest of the line is the file's content, so JSON with spaces needs no splitting. It goes
// straight to disk under the save key, past SaveManager, and needs no running game.
const Command kSave("save JSON", "Writes the main save for the next start.", [](Play& play, Words& words) {
  if (!platform::WriteFile(play.Options().platform.dataDirectory / SaveManager::kSaveKey, words.Rest())) {
    throw PlayFailure("can't write the save");
  }
});

// Adds amount times repetitions, doubled while that currency has its 2x bonus. A reward of 50 paid
// 3 times gives 150, or 300 with the bonus; 0 times adds nothing.
void Pay(const CurrencyAmount& reward, int times) {
  const CurrencyType type = reward.GetCurrencyType();
  GameManager::Instance().GetCurrencyData(type).Add(reward.Amount() * times *
                                                    (GameManager::IsCurrency2x(type) ? 2 : 1));
}

void Reach(Play& play, Words& words) {
  // Game() throws if nothing has been started, so the managers below are reached only with a game
  // running.
  play.Game().RunFor(0.2);
  const std::vector<ChapterLevelData*> levels = CampaignLevels();
  const auto reached = std::ranges::find(levels, "levels/" + words.Next(), &BaseLevelData::ScenePath);
  // Has to come before the payments and the indexes, so that a misspelt level changes nothing.
  if (reached == levels.end()) throw PlayFailure("no chapter lists that level");
  if (words.Take("paid")) {
    const int replays = words.Integer();
    // The span stops short of the reached level. If that is the third in the list, only the first
    // two pay. With 0 replays they still pay their first-win and wave rewards once.
    for (const ChapterLevelData* won : std::span(levels.begin(), reached)) {
      for (const CurrencyAmount& reward : won->FirstWinRewards()) Pay(reward, 1);
      for (const CurrencyAmount& reward : {won->WaveReward1(), won->WaveReward2()}) Pay(reward, 1);
      for (const CurrencyAmount& reward : won->ReplayRewards()) Pay(reward, replays);
    }
  }
  GameManager& game = GameManager::Instance();
  game.SetChapterReachedIndex(game.GetChapterIndex(**reached));
  game.SetLevelReachedIndex(game.GetLevelIndex(**reached));
  // Saving comes last, so that one save holds the payments and both indexes together.
  SaveManager::Instance().Save();
}

const Command kReach("reach NAME [paid REPLAYS]",
                     "Saves that level as the reached one; if paid, with all that those before it pay when each is "
                     "won and replayed so often.",
                     Reach);

const Command kFirstWin("first-win", "Opens the main menu as if the level before the reached one had just been won.",
                        [](Play& play, Words&) {
                          play.Game().RunFor(0.2);
                          // Set before the scene is loaded, so that the main menu finds it already
                          // true. The run after the load gives it frames to take effect before the
                          // next command.
                          GameManager::Instance().WonChapterLevelFirstTime = true;
                          GameManager::Instance().LoadScene(kMainMenuScene);
                          play.Game().RunFor(0.2);
                        });

const Value kWorn("worn NAME", "yes if an item of that kind under data/gear is equipped, else no.", [](Words& words) {
  const GearData& kind = Content::LoadAsset<GearData>("gear/" + words.Next());
  const auto worn = GameManager::Instance().GetEquippedGear(kind.Type());
  // Compares addresses, not names: another item of the same type in that slot gives no.
  return std::string(&worn->GetGearData() == &kind ? "yes" : "no");
});

const Value kCurrency("currency NAME", "What the player has of a currency under data/currencies.", [](Words& words) {
  return std::to_string(Content::LoadAsset<CurrencyData>("currencies/" + words.Next()).Amount());
});

// The reached index serves as the count: at index 3, levels 0 to 2 lie behind it.
const Value kGoldRushWon("gold-rush-won", "How many gold-rush levels are won.", [](Words&) {
  return std::to_string(GameManager::Instance().GetGoldRushData().LevelReachedIndex());
});

const Value kBestNight("best-night", "The most nights won on the reached level.", [](Words&) {
  return std::to_string(GameManager::Instance().LevelReachedHighestWaveCompleted());
});

// Looks only for the file; what is in it isn't read.
const Value kSession("level-session", "saved if an interrupted level is on disk, else none.", [](Words&) {
  const auto file = platform::Platform::Current().DataDirectory() / SaveManager::kLevelSessionKey;
  return std::string(std::filesystem::exists(file) ? "saved" : "none");
});

}  // namespace
}  // namespace bk
