/*
 * Plays the game with a seeded monkey in bouts of random length and checks its state between them.
 * A life starts from an emptied data folder in a situation that the seed chooses. During a bout, a
 * callback checks the running game and now and then fells enemies or the town hall; after it, the
 * save on disk is compared with the living game and the bot may have to find a way on. The clock,
 * the service and the process are disturbed last, so that the next bout begins under the new
 * conditions. Everything stops at the first failure.
 */
#include "robustness/monkey.h"

#include "common/bot/menu.h"
#include "common/bot/phase.h"
#include "core/save/level_session.h"
#include "core/save/progress.h"
#include "core/save/save_json.h"
#include "engine/base/clock.h"
#include "level/hud/level_manager_ui.h"
#include "level/level_manager.h"
#include "robustness/abuse_fixture.h"
#include "robustness/way_on.h"

namespace bk {
namespace {

// 12 shards of 4 lives of 2,100 frames make 100,800 frames, not counting those in which the way on is checked.
constexpr int kShards = 12;
constexpr int kLives = 4;
constexpr int kFramesPerLife = 2100;
// A bout takes 1 to 300 frames, so a life of 2,100 frames has at least 7 bouts. The last one is
// cut to what is left.
constexpr int kLongestBout = 300;

/// What a player would miss. Timed claims lapse by the clock, with no need of a save.
std::string Belongings(SaveData data) {
  data.totalPlaytime = {};
  data.timedFreeCurrencies.clear();
  // Chests are blanked in place and not removed, so a differing number of chests still shows.
  for (ClaimSaveData& chest : data.lootBoxes) chest = {};
  data.goldRush = {.levelReachedIndex = data.goldRush.levelReachedIndex};
  return ToJson(data);
}

class MonkeyTest : public AbuseFixture {
 protected:
  // Count is no start but the modulus by which the seed picks one, so it has to stay last.
  enum class Start { NewPlayer, FirstMenu, Menu, ChapterLevel, GoldRush, Ranked, Count };

  void StartAt(Start start) {
    ReplaceDataFolder({});
    if (start == Start::NewPlayer) return Launch();
    if (start == Start::FirstMenu) return WinTutorial();
    // One veteran in four has reached chapter 4 at level 0; the others stand at level 0 to 5 of
    // chapter 1 to 3.
    const bool hasWonAll = random.Index(4) == 0;
    const int chapter = hasWonAll ? 4 : 1 + static_cast<int>(random.Index(3));
    SaveVeteran(chapter, hasWonAll ? 0 : static_cast<int>(random.Index(6)));
    // Half of the menu starts also find a cloud copy with nine days of playtime. It has to be in
    // place before the boot.
    if (start == Start::Menu && random.Index(2) == 0) {
      WriteSave(R"({"TotalPlaytime": "9.00:00:00", "ChapterReachedIndex": 2})", "cloud/BrightkeepSaveRelease");
    }
    BootToMap();
    if (start == Start::Menu) return;
    if (start == Start::ChapterLevel) {
      // Picks below the reached chapter: with chapter 2 reached, index 0 or 1.
      const int chapterIndex = static_cast<int>(random.Index(chapter));
      return EnterLevel(chapterIndex, static_cast<int>(random.Index(6)));
    }
    if (start == Start::Ranked) JoinRanked();
    Bot().Tap(start == Start::Ranked ? "RankedButton" : "GoldRushButton");
    Bot().Tap("PlayButton");
  }

  void WinTutorial() {
    Boot();
    while (bot::CurrentPhase() != bot::Phase::Over) GetOn(*game);
  }

  /// Time passes, the service comes and goes, and the game is sometimes killed.
  void StirTheWorld() {
    // Moves on by 0 to 29 hours and never back, so that the date often changes between bouts.
    _now += std::chrono::hours(random.Index(30));
    server->SetTime(_now);
    for (const char* request : {"SignIn", "SyncSeason", "GetLevelOpponents", "UpdatePoints"}) {
      const auto outage = random.Index(8) == 0 ? std::optional(StandInServer::Reply{.status = 503}) : std::nullopt;
      server->Override(fmt::format("/BrightkeepPVP/{}.php", request), outage);
    }
    if (random.Index(25) == 0) Launch();
  }

  /// So that nights are also won and lost under the monkey's fingers.
  void StirTheNight() {
    // At scale 0 the night stands still, as behind a menu, and is left alone.
    if (bot::CurrentPhase() != bot::Phase::Night || Time::Scale() == 0) return;
    if (random.Index(10) == 0) FellEnemies();
    // Drawn after a frame, so 300 night frames lose the town hall in about 63 of 100 cases, but in
    // only 14 of 100 in the tutorial.
    if (random.Index(LevelManager::Instance().IsTutorial() ? 2000 : 300) == 0) FellTownHall();
  }

  void ExpectNothingUnsaved() {
    if (Saves().IsSaveBlocked) return;
    if (const auto saved = ReadSave()) {
      // An adopted cloud copy may leave out what a save of this game spells out.
      if (*saved == Saves().SaveJson()) {
        EXPECT_EQ(Belongings(ParseSaveData(*saved).value()), Belongings(CaptureProgress({})));
      }
    }
    const auto session = CaptureLevelSession();
    if (session && LevelManager::Instance().SpawnedTownHall()) {
      EXPECT_EQ(ReadSave(SaveManager::kLevelSessionKey), ToJson(*session));
      EXPECT_EQ(FindMisfit(*session), std::nullopt);
    }
  }

  static void ExpectSoundFrame() {
    // Without this, one broken rule would be reported again for the remaining frames of the bout.
    if (HasFailure()) return;
    if (Scenes::ActiveName() == kMainMenuScene) {
      EXPECT_LE(Time::Scale(), 1) << "the menu keeps a level's speed";
    }
    const LevelManager* level = LevelManager::TryInstance();
    if (!level) return;
    EXPECT_GE(level->Money(), 0);
    EXPECT_EQ(Scenes::ActiveName(), Game().SelectedLevel->ScenePath());
    const LevelManagerUI& hud = LevelManagerUI::Instance();
    const auto isShown = [&hud](const char* name) { return hud.GetEntity().FindChild(name)->IsActive(); };
    if (isShown("PauseMenu") || isShown("VictoryMenu") || isShown("DefeatMenu")) {
      EXPECT_EQ(Time::Scale(), 0) << "the game runs on behind a menu";
    }
    if (bot::CurrentPhase() == bot::Phase::Night) {
      EXPECT_TRUE(level->SpawnedTownHall());
      EXPECT_FALSE(isShown("StartWave") || isShown("BuildingMenu") || isShown("PerkDraw"))
          << "the day lasts into the night";
    }
  }

  void Live() {
    for (int left = kFramesPerLife; left > 0 && !HasFailure();) {
      const int frames = std::min(left, 1 + static_cast<int>(random.Index(kLongestBout)));
      left -= frames;
      _monkey.Play(*game, frames, [this] {
        // Checked before the night is stirred, so that the checks see what the frame itself left
        // behind.
        ExpectSoundFrame();
        StirTheNight();
      });
      Frames(2);
      ExpectNothingUnsaved();
      // Not always, so that the monkey also gets deep into the menus.
      if (left == 0 || bot::CurrentPhase() != bot::Phase::None || random.Index(2) == 0) {
        EXPECT_NO_THROW(GetOn(*game));
      }
      EXPECT_THAT(TakeErrors(), testing::IsEmpty());
      StirTheWorld();
    }
  }

  Monkey _monkey{seed};
  std::chrono::sys_seconds _now = std::chrono::sys_days(std::chrono::year(2030) / 1 / 1);
};

TEST_P(MonkeyTest, BreaksNothingAndAlwaysLeavesAWayOn) {
  for (int life = 0; life < kLives && !HasFailure(); ++life) {
    StartServer().SetTime(_now);
    // Seed 7 gives 7 % 6 = 1, FirstMenu. The lives of one seed share their kind of start, but the
    // random stream, the clock and the monkey run on from life to life.
    StartAt(static_cast<Start>(seed % static_cast<int>(Start::Count)));
    Live();
  }
  fmt::print("{}\n", HasFailure() ? _monkey.Trail() : _monkey.Reached());
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, testing::Range(0, kShards));

}  // namespace
}  // namespace bk
