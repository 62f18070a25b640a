/*
 * Checks the save system from file to game state and back. Tests put JSON or raw bytes where the
 * local save lies, load them by booting or through LoadLocalSave, look at the values the game took
 * over, then save again and compare the file's text. Where a save can't be taken as it stands,
 * they also look for an untouched copy under a second key. Helpers that build chapter or gear JSON
 * read the content of the running game, so tests that use them boot first and write the save
 * afterwards.
 */
#include <sys/stat.h>

#include "core/save/save_json.h"
#include "core/utilities/lists.h"
#include "meta/town/town_unlock_data.h"
#include "meta/training/player_training_stat_data.h"
#include "support/deadline.h"
#include "support/game_fixture.h"

namespace bk {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using testing::Lt;
using testing::Not;
using testing::SizeIs;

// The key of the newest copy set aside. Earlier copies are found under the same key with a number
// added, such as ".4".
constexpr const char* kAside = "BrightkeepSaveRelease.unreadable";

class MainSaveTest : public GameFixture {
 protected:
  // The save has to be on disk before the boot, because booting is what loads it here. Tests that
  // need Game() to build their JSON can't use this and call LoadLocalSave after the boot.
  void BootWith(const std::string& json) {
    WriteSave(json);
    BootToEmptyScene();
  }
  // Reads from disk rather than from the game, so it shows what was really written. Both results
  // are unwrapped unchecked, so call it only where a readable save must exist.
  SaveData Saved() const { return ParseSaveData(ReadSave().value()).value(); }

  /// The campaign's shape is content, so this part of a whole save can't be written out by hand.
  static std::string ChaptersJson(const std::string& firstLevelsTrials) {
    // Needs a booted game, as the number of chapters and levels comes from the released content.
    // The text has to match that shape exactly for a save to be written back the same.
    std::vector<std::string> chapters;
    for (const auto& chapter : Game().ReleasedChapters()) {
      std::vector<std::string> levels(chapter->Levels().size(),
                                      R"({"CompletedBloodTrials":[false,false,false,false,false]})");
      // The list is still empty only in the first pass, so the given trials go to the first level
      // of the first chapter and the others stay uncompleted.
      if (chapters.empty()) levels.front() = R"({"CompletedBloodTrials":)" + firstLevelsTrials + "}";
      // Doubled braces are fmt's way to write a literal brace; the single pair takes the joined
      // levels.
      chapters.push_back(fmt::format(R"({{"Levels":[{}]}})", fmt::join(levels, ",")));
    }
    return fmt::format("[{}]", fmt::join(chapters, ","));
  }

  /// As a later version could write them: a chapter and a level more, a sixth trial, and keys unknown here.
  static std::string LaterChaptersJson() {
    std::vector<std::string> chapters;
    for (const auto& chapter : Game().ReleasedChapters()) {
      // One level more than the content has, whatever its size. With the sixth trial and "Stars",
      // each level holds both known and unknown parts that have to be told apart when saving.
      const std::vector<std::string> levels(
          chapter->Levels().size() + 1, R"({"CompletedBloodTrials":[true,false,false,false,false,true],"Stars":2})");
      chapters.push_back(fmt::format(R"({{"Levels":[{}],"Map":"isles"}})", fmt::join(levels, ",")));
    }
    // Added after the loop, so its index is one past the last released chapter and the record as a
    // whole has nothing to belong to in this version.
    chapters.emplace_back(R"({"Levels":[{"CompletedBloodTrials":[true,true,true,true,true,true]}],"Map":"sky"})");
    return fmt::format("[{}]", fmt::join(chapters, ","));
  }
  /// A record of gear that this version doesn't have.
  static std::string LaterGearJson() {
    // The count of known gear is one past the last valid index, so this record stays unknown even
    // when gear is added to the content.
    return fmt::format(R"({{"GearDataName":"sky-lance","GearDataIndex":{},"IsEquipped":true,"CurrentTier":9,)"
                       R"("Runes":[{{"Kind":"fire"}}]}})",
                       CountOf(Game().GearDataDB()));
  }
};

// Applies the changes in the order given, each to the first match in the text as the earlier
// changes left it. A pattern that isn't found fails the test but lets the remaining changes go on,
// so the comparison still shows a useful difference.
std::string Replaced(std::string text, std::initializer_list<std::pair<std::string, std::string>> changes) {
  for (const auto& [from, to] : changes) {
    const std::size_t at = text.find(from);
    if (at == std::string::npos) ADD_FAILURE() << from << " isn't in the text";
    if (at != std::string::npos) text.replace(at, from.size(), to);
  }
  return text;
}

TEST_F(MainSaveTest, AHandWrittenSaveLoadsAndIsWrittenBackTheSame) {
  // Boots before building the text, since ChaptersJson reads the released chapters.
  BootToEmptyScene();
  // The keys stand in the order the writer uses, with no spaces and no defaults left out, as the
  // test compares plain text. The values reach for edges: coins at 2147483647, the largest 32-bit
  // int, dates at the first day of year 1, and fractions of a second that must come back as they
  // were: seven digits in the time span, but ".25" in a date.
  const std::string json =
      R"({"TotalPlaytime":"1.02:03:04.0500000","ChapterReachedIndex":0,"LevelReachedIndex":1,)"
      R"("LevelReachedHighestWaveCompleted":4,"Chapters":)" +
      ChaptersJson("[true,false,true,false,false]") +
      R"(,"OwnedGear":[{"GearDataName":"sword","GearDataIndex":0,"IsEquipped":false,"CurrentTier":1},)"
      R"({"GearDataName":"flame-blade","GearDataIndex":1,"IsEquipped":true,"CurrentTier":4},)"
      R"({"GearDataName":"bow","GearDataIndex":5,"IsEquipped":true,"CurrentTier":2},)"
      R"({"GearDataName":"hawk-ring","GearDataIndex":10,"IsEquipped":true,"CurrentTier":1},)"
      R"({"GearDataName":"straw-doll","GearDataIndex":15,"IsEquipped":true,"CurrentTier":6},)"
      R"({"GearDataName":"pony","GearDataIndex":18,"IsEquipped":true,"CurrentTier":1},)"
      R"({"GearDataName":"alchemist","GearDataIndex":29,"IsEquipped":true,"CurrentTier":3}],)"
      R"("Currencies":[{"Name":"coin","Amount":2147483647},{"Name":"amber","Amount":20},)"
      R"({"Name":"bronze-key","Amount":3},{"Name":"silver-key","Amount":2},{"Name":"gold-key","Amount":1},)"
      R"({"Name":"shard","Amount":0}],"TownUpgrades":[{"Name":"melee-troops","CurrentLevel":2},)"
      R"({"Name":"ranged-troops","CurrentLevel":1},{"Name":"towers","CurrentLevel":5},)"
      R"({"Name":"town-hall","CurrentLevel":1},{"Name":"walls","CurrentLevel":3},{"Name":"economy","CurrentLevel":1}],)"
      R"("LootBoxes":[{"IsClaimed":true,"AdWatched":false,"LastClaimTime":"2026-03-10T14:05:09+00:00",)"
      R"("OpensLeftUntilPityDrop":0},{"IsClaimed":true,"AdWatched":true,)"
      R"("LastClaimTime":"2026-03-09T08:00:00.25+00:00","OpensLeftUntilPityDrop":7},{"IsClaimed":false,)"
      R"("AdWatched":false,"LastClaimTime":"0001-01-01T00:00:00+00:00","OpensLeftUntilPityDrop":1}],)"
      R"("TimedFreeCurrencies":[{"IsClaimed":true,"AdWatched":true,"LastClaimTime":"2026-01-02T03:04:05.1234567+00:00"},)"
      R"({"IsClaimed":false,"AdWatched":false,"LastClaimTime":"0001-01-01T00:00:00+00:00"}],)"
      R"("PlayerTrainingHealth":{"Level":4},"PlayerTrainingMeleeDamage":{"Level":3},)"
      R"("PlayerTrainingRangedDamage":{"Level":2},)"
      R"("GoldRush":{"LevelReachedIndex":1,"IsPlayed":true,"LastPlayTime":"2026-03-10T00:00:00+00:00"}})";
  WriteSave(json);
  Saves().LoadLocalSave();

  // The save owns two melee weapons, sword and flame-blade. Only the second is marked as equipped,
  // so list order must not decide this.
  EXPECT_EQ(Game().GetEquippedGear(GearType::MeleeWeapon)->GetGearData().AssetName(), "flame-blade");
  EXPECT_EQ(Game().GetCurrencyData(CurrencyType::Amber).Amount(), 20);
  EXPECT_EQ(Game().TowerUpgradeData().CurrentLevel(), 5);
  EXPECT_EQ(Game().PlayerTrainingMeleeDamage().Level(), 3);
  // The trials passed to ChaptersJson hold two true values, and the other levels have none.
  EXPECT_EQ(Game().ReleasedChapters().front()->GetTotalBloodTrialsCompletedAmount(), 2);
  // Progress to chapter 0, level 1 is enough for the first town entry but not for the last.
  EXPECT_TRUE(Game().TownUnlockDataDB().front()->IsUnlocked());
  EXPECT_FALSE(Game().TownUnlockDataDB().back()->IsUnlocked());

  // Without this, the comparison below would pass even if Save wrote nothing, because the
  // handwritten file would still be there.
  platform::RemoveFile(DataFile(SaveManager::kSaveKey));
  Saves().Save();
  EXPECT_EQ(ReadSave(), json);
  EXPECT_FALSE(ReadSave(kAside));
}

TEST_F(MainSaveTest, ASaveOfALaterVersionKeepsAllThatThisOneDoesNotKnow) {
  BootToEmptyScene();
  // Six records this version knows, two of them with a key it doesn't. Those keys stand last in
  // their objects, which is where the writer puts unknown ones, so this part is expected back
  // unchanged.
  const std::string gear =
      R"({"GearDataName":"flame-blade","GearDataIndex":1,"IsEquipped":true,"CurrentTier":4,"Locked":true},)"
      R"({"GearDataName":"bow","GearDataIndex":5,"IsEquipped":true,"CurrentTier":2},)"
      R"({"GearDataName":"hawk-ring","GearDataIndex":10,"IsEquipped":true,"CurrentTier":1,"Gems":[1,2]},)"
      R"({"GearDataName":"straw-doll","GearDataIndex":15,"IsEquipped":true,"CurrentTier":6},)"
      R"({"GearDataName":"pony","GearDataIndex":18,"IsEquipped":true,"CurrentTier":1},)"
      R"({"GearDataName":"alchemist","GearDataIndex":29,"IsEquipped":true,"CurrentTier":3})";
  // Kept apart because "Season" stands before these keys in the input and after them in the
  // expected output.
  const std::string goldRush = R"("LevelReachedIndex":1,"IsPlayed":true,"LastPlayTime":"2026-03-10T00:00:00+00:00")";
  // Unknown data is put at several depths: keys in the root, in list items and in nested objects,
  // and whole items at the end of lists. The unknown gear comes first in its list on purpose, so
  // that its move to the end can be seen.
  const std::string later =
      R"({"TotalPlaytime":"05:00:00","ChapterReachedIndex":4,"LevelReachedIndex":2,)"
      R"("LevelReachedHighestWaveCompleted":3,"Chapters":)" +
      LaterChaptersJson() + R"(,"OwnedGear":[)" + LaterGearJson() + "," + gear +
      R"(],"Currencies":[{"Name":"coin","Amount":5000,"Spent":12},{"Name":"amber","Amount":20},)"
      R"({"Name":"bronze-key","Amount":3},{"Name":"silver-key","Amount":2},{"Name":"gold-key","Amount":1},)"
      R"({"Name":"shard","Amount":0},{"Name":"star-dust","Amount":7}],"TownUpgrades":[)"
      R"({"Name":"melee-troops","CurrentLevel":2},{"Name":"ranged-troops","CurrentLevel":1},)"
      R"({"Name":"towers","CurrentLevel":5},{"Name":"town-hall","CurrentLevel":1},{"Name":"walls","CurrentLevel":3},)"
      R"({"Name":"economy","CurrentLevel":1},{"Name":"harbour","CurrentLevel":2}],"LootBoxes":[)"
      R"({"IsClaimed":true,"AdWatched":false,"LastClaimTime":"2026-03-10T14:05:09+00:00","OpensLeftUntilPityDrop":4},)"
      R"({"IsClaimed":false,"AdWatched":false,"LastClaimTime":"0001-01-01T00:00:00+00:00","OpensLeftUntilPityDrop":7},)"
      R"({"IsClaimed":false,"AdWatched":false,"LastClaimTime":"0001-01-01T00:00:00+00:00","OpensLeftUntilPityDrop":1},)"
      R"({"IsClaimed":true,"AdWatched":true,"LastClaimTime":"2026-03-10T14:05:09+00:00","OpensLeftUntilPityDrop":2}],)"
      R"("TimedFreeCurrencies":[{"IsClaimed":true,"AdWatched":true,"LastClaimTime":"2026-01-02T03:04:05+00:00"},)"
      R"({"IsClaimed":false,"AdWatched":false,"LastClaimTime":"0001-01-01T00:00:00+00:00"},)"
      R"({"IsClaimed":true,"AdWatched":false,"LastClaimTime":"2026-01-02T03:04:05+00:00","Doubled":true}],)"
      R"("PlayerTrainingHealth":{"Level":4,"Boost":1},"PlayerTrainingMeleeDamage":{"Level":3},)"
      R"("PlayerTrainingRangedDamage":{"Level":2},"GoldRush":{"Season":3,)" +
      goldRush + R"(},"PlayerTrainingSpeed":{"Level":6},"Pets":[{"Name":"owl","Level":2}]})";
  WriteSave(later);
  Saves().LoadLocalSave();
  // The file lists seven records. The unknown one isn't shown to the game as owned gear, though it
  // must survive the next save.
  EXPECT_EQ(Game().OwnedGear().size(), 6U);

  // Training a level, as the hero screen does.
  PlayerTrainingStatData& health = Game().PlayerTrainingHealth();
  // The price is read before SetLevel, while the level is still the 4 that the save gave.
  const int coins = 5000 - health.GetUpgradePrice();
  Game().Coins().SetAmount(coins);
  health.SetLevel(5);
  Saves().Save();

  // What this version knows comes first, as it is now; the rest follows, as it was.
  EXPECT_EQ(ReadSave(), Replaced(later, {
                                            {"05:00:00", FormatTimeSpan(Saved().totalPlaytime)},
                                            {LaterGearJson() + ",", ""},
                                            {gear, gear + "," + LaterGearJson()},
                                            {R"("Amount":5000)", fmt::format(R"("Amount":{})", coins)},
                                            {R"("Level":4)", R"("Level":5)"},
                                            {R"({"Season":3,)" + goldRush, "{" + goldRush + R"(,"Season":3)"},
                                        }));
  EXPECT_FALSE(ReadSave(kAside)) << "nothing had to give";
}

TEST_F(MainSaveTest, WhatALaterVersionAddedToAnItemStaysWithItAsGearComesAndGoes) {
  BootToEmptyScene();
  // The unknown record stands between two known ones, so an item's place in the file differs from
  // its place in OwnedGear. Flame-blade is third in the file, second in the game, and first once
  // the sword is gone. Extra keys matched by position would end up on the wrong item.
  WriteSave(R"({"OwnedGear":[{"GearDataName":"sword","GearDataIndex":0,"Nickname":"Rusty"},)" + LaterGearJson() +
            R"(,{"GearDataName":"flame-blade","GearDataIndex":1,"IsEquipped":true,"Nickname":"Keen"}]})");
  Saves().LoadLocalSave();
  std::erase(Game().OwnedGear(), Game().OwnedGear().front());
  Own("ice-axe", 2);
  Saves().Save();
  const std::string saved = ReadSave().value();
  // The tier was left out of the input and is written as 1, followed by the extra key.
  EXPECT_THAT(saved, HasSubstr(R"({"GearDataName":"flame-blade","GearDataIndex":1,"IsEquipped":true,"CurrentTier":1,)"
                               R"("Nickname":"Keen"})"));
  // The sword's extra key has to go with the sword and not pass to the item that took its place.
  EXPECT_THAT(saved, Not(HasSubstr("Rusty")));
  // The closing bracket is part of the match: it proves that the unknown record comes last, even
  // behind gear gained after loading.
  EXPECT_THAT(saved, HasSubstr(R"({"GearDataName":"ice-axe","GearDataIndex":3,"IsEquipped":false,"CurrentTier":2},)" +
                               LaterGearJson() + "]"));
}

TEST_F(MainSaveTest, ABrokenSaveIsSetAsideWholeAndNoneOfItIsApplied) {
  // A valid value placed ahead of the faults. A loader that applied fields as it read them would
  // have taken this level before it met the broken part.
  const std::string good = R"({"LevelReachedIndex":1,)";
  // Covers wrong root types, text cut short, wrong value types, numbers and time spans out of
  // range, bytes that aren't text, very deep nesting and a very long name. The one with a zero
  // byte is built with its length, since a plain literal would end there. The order matters, as
  // the last check counts on index 3.
  const std::string broken[] = {
      "",
      "null",
      "[1]",
      good + R"("Currencies":[{"Amo)",
      good + R"("Currencies":[{"Amount":"many"}]})",
      good + R"("Currencies":[{"Amount":99999999999}]})",
      good + R"("ChapterReachedIndex":true})",
      good + R"("OwnedGear":{}})",
      good + R"("GoldRush":{"LastPlayTime":"yesterday"}})",
      good + R"("TotalPlaytime":"99999999999.00:00:00"})",
      std::string("\xff\0\xfe", 3),
      std::string(100'000, '['),
      good + R"("Currencies":[{"Name":")" + std::string(2'000'000, 'c'),
  };
  for (const std::string& bytes : broken) {
    // Shortened because some inputs run to 100,000 or 2,000,000 characters.
    SCOPED_TRACE(bytes.substr(0, 80));
    BootWith(bytes);
    const std::vector<std::string> errors = TakeErrors();
    EXPECT_THAT(errors, Contains("SaveData is null, cannot populate data"));
    EXPECT_THAT(errors, Each(SizeIs(Lt(300)))) << "a line quotes a short excerpt at most";
    EXPECT_FALSE(Game().IsLevelTutorialCompleted());
    // Saving after the failed load writes the default state with its six pieces of gear. This must
    // not cost the player the old bytes, which the check of the copy compares exactly.
    Saves().Save();
    EXPECT_EQ(Saved().ownedGear.size(), 6U);
    EXPECT_EQ(ReadSave(kAside), bytes);
  }
  // The thirteen inputs are set aside one after another. The newest has the plain key, and the
  // fourth one, at index 3, is still found under number 4.
  EXPECT_EQ(ReadSave(std::string(kAside) + ".4"), broken[3]) << "earlier copies are kept too";
}

TEST_F(MainSaveTest, ASaveThatCannotBeCopiedAsideIsNotReplaced) {
  // Neither can be read, but a new file could be renamed over either.
  const std::filesystem::path file = DataFile(SaveManager::kSaveKey);
  const std::pair<const char*, std::function<void()>> unreadable[] = {
      {"a link to a folder", [&] { std::filesystem::create_directory_symlink(folder.Path(), file); }},
      // Opening it to read would wait for a writer.
      {"a pipe", [&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }},
  };
  // The link and the pipe are made before any boot, so the folder they go into has to be created
  // here.
  std::filesystem::create_directories(options.platform.dataDirectory);
  for (const auto& [name, make] : unreadable) {
    SCOPED_TRACE(name);
    make();
    // symlink_status looks at the link itself and doesn't follow it to the folder, so the later
    // comparison notices if a regular file has replaced the link.
    const std::filesystem::file_status before = std::filesystem::symlink_status(file);
    const Deadline deadline(60s);
    BootToEmptyScene();
    EXPECT_EQ(Game().OwnedGear().size(), 6U) << "the default gear";
    Saves().Save();
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Cannot write the save")));
    EXPECT_EQ(std::filesystem::symlink_status(file).type(), before.type());
    EXPECT_FALSE(platform::FileExists(DataFile(kAside)));
    // The game is ended before the file is removed, so that the next pass starts with a new boot.
    // remove deletes the link and not the folder it points to, and mkfifo would fail if the path
    // were still taken.
    Quit();
    std::filesystem::remove(file);
  }
}

TEST_F(MainSaveTest, AbsurdValuesAreBroughtIntoRangeAndTheOriginalIsKept) {
  // Gear, currencies and upgrades have no names here, so they go by index or by place in the list.
  const std::string json = R"({"ChapterReachedIndex":-4,"LevelReachedIndex":900,"Unknown":[1],
    "Chapters":[{"Levels":[{"CompletedBloodTrials":[true]},{"CompletedBloodTrials":[true,true,true,true,true,true]}]}],
    "OwnedGear":[{"GearDataIndex":9000,"IsEquipped":true},{"GearDataIndex":-1},{"GearDataIndex":1,"CurrentTier":77}],
    "Currencies":[{"Amount":-5}],"TownUpgrades":[{"CurrentLevel":2147483647},{"CurrentLevel":-3}],
    "PlayerTrainingHealth":{"Level":5000},"GoldRush":{"LevelReachedIndex":-1}})";
  BootWith(json);
  const ChapterData& chapter = *Game().ReleasedChapters().front();
  EXPECT_EQ(Game().ChapterReachedIndex(), 0);
  // Level 900 is cut to the last level of chapter 0, the chapter that -4 was raised to.
  EXPECT_EQ(Game().LevelReachedIndex(), CountOf(chapter.Levels()) - 1);
  // The short list counts 1. The list of six counts 5, as a level has five trials, which makes 6.
  EXPECT_EQ(chapter.GetTotalBloodTrialsCompletedAmount(), 6);
  EXPECT_EQ(Game().OwnedGear().size(), 7U);
  EXPECT_EQ(Game().EquippedGear().size(), 6U);
  // Levels start at 1, so a level of n means n - 1 upgrades. The first entry is cut to its
  // maximum, and -3 becomes 1 and adds nothing.
  EXPECT_EQ(Game().TotalTownUpgradesMade(), Game().MeleeTroopsUpgradeData().GetMaxLevel() - 1);
  EXPECT_EQ(Game().PlayerTrainingHealth().Level(), Game().PlayerTrainingHealth().GetMaxLevel());
  EXPECT_EQ(Game().PlayerTrainingMeleeDamage().Level(), 1);
  EXPECT_EQ(Game().GetGoldRushData().LevelReachedIndex(), 0);
  Saves().Save();
  // Bringing values into range loses what was written, so the original is set aside although the
  // save did load.
  EXPECT_EQ(ReadSave(kAside), json);

  // Progress in a chapter this far on is left alone, unlike level 900 in chapter 0, which could be
  // measured against that chapter's levels.
  BootWith(R"({"ChapterReachedIndex":40,"LevelReachedIndex":70})");
  EXPECT_EQ(Game().ChapterReachedIndex(), 40);
  EXPECT_EQ(Game().LevelReachedIndex(), 70);
}

TEST_F(MainSaveTest, NothingIsSavedWhileASaveIsApplied) {
  BootToEmptyScene();
  // The first record has no index, which stands for 0, the sword. Both claim the melee slot, so
  // applying the second changes what the first had set.
  const std::string twoSwords = R"({"OwnedGear":[{"IsEquipped":true},{"GearDataIndex":1,"IsEquipped":true}]})";
  WriteSave(twoSwords);
  Saves().LoadLocalSave();
  EXPECT_EQ(Game().GetEquippedGear(GearType::MeleeWeapon), Game().OwnedGear()[1]);
  // The text is still as short as it was written. A save made during loading would have filled in
  // names and tiers.
  EXPECT_EQ(ReadSave(), twoSwords);
  // The block must be lifted after loading, or later saves would be held back too.
  EXPECT_FALSE(Saves().IsSaveBlocked);
}

TEST_F(MainSaveTest, ARestartDoesNotCountTheRunTwice) {
  BootWith(R"({"TotalPlaytime":"01:00:00"})");
  // A single frame of 600 seconds, so ten minutes are played on top of the loaded hour.
  Frames(1, 600);
  Saves().Save();
  // Goes through the boot scene again without quitting, so the save that already holds the ten
  // minutes is loaded within the same run. Adding the run's whole time again would give 80 minutes
  // instead of 70. Rounding down to minutes absorbs the short frames of booting.
  Game().LoadScene(kBootScene);
  PassBootScene();
  Saves().Save();
  EXPECT_EQ(std::chrono::floor<std::chrono::minutes>(Saved().totalPlaytime), 70min);
}

}  // namespace
}  // namespace bk
