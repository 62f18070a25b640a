/*
 * Saves, loads and rejects the session that lets a player resume a level. Tests take either a
 * session saved by real play or the one built by Fitting, write it as JSON under the session key
 * and call LoadLevelSession. A session that is unreadable or does not fit the content is dropped
 * and its file deleted, while a file that cannot be opened or read is kept. TakeErrors is checked
 * after a refusal, so the reason logged matters as much as the result.
 */
#include <sys/stat.h>

#include "combat/buildings/building_data.h"
#include "core/save/save_json.h"
#include "core/utilities/lists.h"
#include "support/deadline.h"
#include "support/level_fixture.h"

namespace bk {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Lt;
using testing::SizeIs;
using testing::StartsWith;
using Session = LevelSessionSaveData;

class LevelSessionTest : public LevelFixture {
 protected:
  Session Saved() const { return ParseLevelSessionSaveData(ReadSave(SaveManager::kLevelSessionKey).value()).value(); }
  /// For the kind's spot on the level's map.
  static BuildSpotSaveData Record(const std::string& kind, std::vector<int> options, int nightsSurvived = 0) {
    BuildSpotSaveData spot;
    spot.buildingDataIndex = IndexOf(Game().BuildingDataDB(), &Content::LoadAsset<BuildingData>("buildings/" + kind));
    spot.index = Spot(kind).Index();
    spot.positionX = Spot(kind).Position().x;
    spot.positionY = Spot(kind).Position().y;
    // A spot's level is the number of options chosen for it, so {0, 0, 3} is a tower at level 3
    // and {} a spot not built yet. The position comes from the running level, which must have been
    // started before.
    spot.level = CountOf(options);
    spot.selectedBuildOptionIndexes = std::move(options);
    spot.nightsSurvived = nightsSurvived;
    return spot;
  }
  /// For the level that `StartLevelWithDraws` starts.
  static Session Fitting() {
    Session session;
    session.levelIndex = 1;
    session.waveIndex = 2;
    // One chosen perk is the count that fits night index 2 with draws on nights 0 and 2. Both 0
    // and a huge number are refused further down.
    session.playerSelectedPerksAmount = 1;
    session.buildSpots = {Record("town-hall", {0, 2, 1}), Record("tower", {0, 0, 3}), Record("mill", {0, 0, 0}, 2),
                          Record("altar", {1}, 1), Record("house", {})};
    return session;
  }
  void StartLevelWithDraws() { StartLevel({.drawNights = {0, 2}}); }
  void Load(const std::string& json) {
    // Forgets the session loaded before, so that a refusal cannot be mistaken for success because
    // of an old one.
    Game().SetLoadedLevelSession(std::nullopt);
    WriteSave(json, SaveManager::kLevelSessionKey);
    Saves().LoadLevelSession();
  }
};

TEST(LevelSessionText, IsWrittenBackTheSame) {
  const std::string json =
      R"({"ChapterIndex":1,"LevelIndex":2,"WaveIndex":3,"Money":17,"BuildSpots":[{"BuildingDataIndex":4,"Index":1,)"
      R"("TownHallLevelToBuild":2,"PositionX":3.0,"PositionY":-0.1,"Level":2,"SelectedBuildOptionIndexes":[0,1],)"
      R"("NightsSurvived":30,"IsFree":true}],"SpawnedPerks":[{"PerkDataIndex":5,"IsUsed":true}],)"
      R"("CurrentDrawnPerks":[{"PerkDataIndex":6}],"PlayerSelectedPerksAmount":1,"UpgradeRedrawUsed":true,)"
      R"("SelectedBloodTrials":[{"Index":4}]})";
  // Compared character by character, so the order of the keys and the short form of floats count
  // too: -0.1 must not come back with the extra digits of a float.
  EXPECT_EQ(ToJson(ParseLevelSessionSaveData(json).value()), json);
}

TEST_F(LevelSessionTest, ItFollowsTheDayButNotTheNight) {
  StartLevel();
  StartNight();
  // The 777 is set at night, when saving is refused, so the file keeps the state from before the
  // night.
  Level().SetMoney(777);
  Saves().TrySaveLevelSession();
  EXPECT_NE(Saved().money, 777);

  WinNight();
  EXPECT_EQ(Saved().waveIndex, 1);
  EXPECT_GT(Saved().money, 777) << "with the night's pay";

  // Money is above zero already, so adding the largest int has to stop at the limit.
  Level().AddMoney(std::numeric_limits<int>::max());
  EXPECT_EQ(Level().Money(), std::numeric_limits<int>::max());
}

TEST_F(LevelSessionTest, OneThatFitsIsLoadedUntilItIsCleared) {
  StartLevelWithDraws();
  Load(ToJson(Fitting()));
  ASSERT_TRUE(Game().HasLoadedLevelSession());
  EXPECT_EQ(Game().LoadedLevelSession()->waveIndex, 2);
  Saves().ClearCurrentLevelSession();
  Saves().LoadLevelSession();
  EXPECT_FALSE(Game().HasLoadedLevelSession());

  Load("{\"BuildSpots\":[");
  EXPECT_FALSE(Game().HasLoadedLevelSession());
  EXPECT_THAT(TakeErrors(), Contains("Load LevelSession: Save Data is null, cannot populate"));
}

TEST_F(LevelSessionTest, OneThatCannotBeReadIsDiscardedWithAShortLine) {
  const std::string whole = ToJson(Session());
  // The first is cut off halfway, the second holds a number too large for an int, the third a
  // number of a million digits that never ends properly.
  const std::string unreadable[] = {
      whole.substr(0, whole.size() / 2),
      R"({"ChapterIndex":0,"Money":99999999999})",
      R"({"BuildSpots":[{"Level":")" + std::string(1'000'000, '1'),
  };
  for (const std::string& bytes : unreadable) {
    SCOPED_TRACE(bytes.substr(0, 80));
    Load(bytes);
    const std::vector<std::string> errors = TakeErrors();
    EXPECT_THAT(errors, Contains(StartsWith("Unreadable level session: ")));
    // The million digits must not be copied into the log, so no line may reach 300 characters.
    EXPECT_THAT(errors, Each(SizeIs(Lt(300))));
    EXPECT_FALSE(Game().HasLoadedLevelSession());
    EXPECT_FALSE(ReadSave(SaveManager::kLevelSessionKey)) << "or it would be turned down at every start";
  }
}

TEST_F(LevelSessionTest, OneThatExistsButCannotBeReadIsKept) {
  const std::filesystem::path file = DataFile(SaveManager::kLevelSessionKey);
  const std::pair<const char*, std::function<void()>> unreadable[] = {
      // Opening it to read would wait for a writer.
      {"a pipe", [&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }},
      // It opens, but no process maps the address 0 where its bytes begin.
      {"a read error", [&] { std::filesystem::create_symlink("/proc/self/mem", file); }},
  };
  for (const auto& [name, make] : unreadable) {
    SCOPED_TRACE(name);
    make();
    // Turns a load that waits on the pipe into a failure after a minute instead of a test run that
    // hangs.
    const Deadline deadline(60s);
    Saves().LoadLevelSession();
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Load LevelSession: cannot read")));
    EXPECT_FALSE(Game().HasLoadedLevelSession());
    EXPECT_TRUE(platform::FileExists(file)) << "it may be sound, and readable at a later start";
    // Removes the pipe or link, so that the next case can create its own under the same path.
    Saves().ClearCurrentLevelSession();
  }
}

TEST_F(LevelSessionTest, OneThatDoesNotFitTheContentIsDiscarded) {
  StartLevelWithDraws();
  // Each entry breaks the fitting session in one way and names a piece of the message expected.
  // Exactly one error is accepted, so an entry must not trip a second check that reports on its
  // own.
  const std::pair<const char*, void (*)(Session&)> spoilers[] = {
      {"chapter", [](Session& s) { s.chapterIndex = 99; }},
      {"level is unknown", [](Session& s) { s.levelIndex = -1; }},
      {"night", [](Session& s) { s.waveIndex = 99; }},
      {"night", [](Session& s) { s.waveIndex = -1; }},
      {"kind", [](Session& s) { s.buildSpots[1].buildingDataIndex = 99; }},
      {"template", [](Session& s) { s.buildSpots[1].index = 99; }},
      {"level is out of range",
       [](Session& s) {
         // Four options make level 4, one more than the tower has. Three are fine, as Fitting
         // shows.
         s.buildSpots[1] = Record("tower", {0, 0, 0, 0});
       }},
      {"one option for each", [](Session& s) { s.buildSpots[1].level = 2; }},
      {"option is out of range",
       [](Session& s) {
         // Option 1 does not exist for the tower's second level, although option 3 is accepted for
         // its third.
         s.buildSpots[1] = Record("tower", {0, 1});
       }},
      {"option is out of range", [](Session& s) { s.buildSpots[1] = Record("barrack", {99}); }},
      {"NightsSurvived", [](Session& s) { s.buildSpots[2].nightsSurvived = 99; }},
      {"NightsSurvived", [](Session& s) { s.buildSpots[2] = Record("market", {0}, 99); }},
      {"NightsSurvived", [](Session& s) { s.buildSpots[2] = Record("mine", {0}, 0); }},
      {"NightsSurvived", [](Session& s) { s.buildSpots[2] = Record("altar", {}, 1); }},
      {"town-hall spot", [](Session& s) { s.buildSpots.erase(s.buildSpots.begin()); }},
      {"locked", [](Session& s) { s.buildSpots[0] = Record("town-hall", {}); }},
      {"locked",
       [](Session& s) {
         s.buildSpots = {Record("town-hall", {0}), Record("house", {0})};
         // The town hall has one option and so is at level 1, which makes a house that needs level
         // 2 one that could not have been built.
         s.buildSpots[1].townHallLevelToBuild = 2;
       }},
      {"perk", [](Session& s) { s.spawnedPerks = {{.perkDataIndex = 999}}; }},
      {"perk", [](Session& s) { s.currentDrawnPerks = {{.perkDataIndex = -1}}; }},
      {"chosen perks", [](Session& s) { s.playerSelectedPerksAmount = std::numeric_limits<int>::max(); }},
      {"chosen perks", [](Session& s) { s.playerSelectedPerksAmount = 0; }},
      {"map", [](Session& s) { s.buildSpots[1].positionX = 3e38F; }},
      {"map", [](Session& s) { s.buildSpots[1].positionX += 3; }},
      {"map", [](Session& s) { s.buildSpots[4].buildingDataIndex = s.buildSpots[1].buildingDataIndex; }},
      {"twice", [](Session& s) { s.buildSpots.push_back(s.buildSpots[1]); }},
      {"twice", [](Session& s) { s.buildSpots.push_back(Record("tower", {})); }},
      {"blood trial", [](Session& s) { s.selectedBloodTrials = {{.index = 5}}; }},
  };
  for (const auto& [reason, spoil] : spoilers) {
    // Built anew for each entry, so that one fault does not carry over into the next.
    Session session = Fitting();
    spoil(session);
    Load(ToJson(session));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(reason)));
    EXPECT_FALSE(Game().HasLoadedLevelSession()) << reason;
    EXPECT_FALSE(ReadSave(SaveManager::kLevelSessionKey)) << reason;
  }
}

}  // namespace
}  // namespace bk
