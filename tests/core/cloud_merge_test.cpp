/*
 * Plays two devices in turn, each with its own data folder, against one shared cloud folder. A
 * device boots, signs in, and the merge then uploads its save, adopts the cloud's or leaves both
 * alone. Saves are compared as whole strings, so an unwanted rewrite shows as well as a wrong
 * winner. After an adoption the running game keeps its old state and stops saving until the popup
 * restarts it.
 */
#include "common/sight.h"
#include "core/services/google_play_games_manager.h"
#include "engine/base/clock.h"
#include "support/game_fixture.h"

namespace bk {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Optional;

std::string SaveOf(int hours, int coins) {
  // Doubled braces are literal ones for fmt: SaveOf(9, 2) gives
  // {"TotalPlaytime":"09:00:00","Currencies":[{"Amount":2}]}.
  return fmt::format(R"({{"TotalPlaytime":"{:02}:00:00","Currencies":[{{"Amount":{}}}]}})", hours, coins);
}

/// A phone and a tablet that share one player.
class CloudMergeTest : public GameFixture {
 protected:
  void SetUp() override { options.platform.settings.cloudFolder = folder / "cloud"; }

  // Without a save the device keeps the file it already has, which is how a test returns to a
  // device used before.
  void BootDevice(const std::string& name, const std::optional<std::string>& save) {
    options.platform.dataDirectory = folder / name;
    if (save) WriteSave(*save);
    BootToEmptyScene();
  }
  void SignIn() {
    GooglePlayGamesManager::Instance().ManuallySignIn();
    // Leaves frames for the sign-in and the merge that follows it, whose results are checked right
    // afterwards.
    Frames(10);
  }
  void SaveAndUpload() {
    Saves().Save();
    Frames(10);
  }
  std::optional<std::string> Cloud() const { return platform::ReadFile(folder / "cloud" / SaveManager::kSaveKey); }
  static int Coins() { return Game().Coins().Amount(); }
};

// An empty optional means that there is no save in that place.
struct MergeRow {
  std::optional<std::string> cloud;
  std::optional<std::string> local;
  std::optional<std::string> cloudAfter;
  std::optional<std::string> localAfter;
};

class MergeTableTest : public CloudMergeTest, public testing::WithParamInterface<MergeRow> {};

TEST_P(MergeTableTest, TheLongerPlayTimeWins) {
  const MergeRow& row = GetParam();
  BootDevice("phone", row.cloud);
  SignIn();
  // The first device finds an empty cloud, so its save must arrive there unchanged before the
  // second one is tried.
  ASSERT_EQ(Cloud(), row.cloud);

  BootDevice("tablet", row.local);
  SignIn();
  EXPECT_EQ(Cloud(), row.cloudAfter);
  EXPECT_EQ(ReadSave(), row.localAfter);
  // A changed local file can only come from the cloud here. With 9 hours on both sides nothing is
  // copied either way, so the two saves stay different.
  const bool adopted = row.localAfter != row.local;
  EXPECT_EQ(Game().CloudSaveFoundPopup().IsActive(), adopted);

  SaveAndUpload();
  EXPECT_EQ(Cloud(), ReadSave());
  // After an adoption Save must not touch the file, or the old state still in memory would
  // overwrite the adopted copy.
  EXPECT_EQ(ReadSave() == row.localAfter, adopted) << "saving stops after an adoption, and only then";
}

INSTANTIATE_TEST_SUITE_P(Rows, MergeTableTest,
                         testing::Values(MergeRow{SaveOf(10, 1), SaveOf(9, 2), SaveOf(10, 1), SaveOf(10, 1)},
                                         MergeRow{SaveOf(10, 1), {}, SaveOf(10, 1), SaveOf(10, 1)},
                                         MergeRow{SaveOf(9, 1), SaveOf(10, 2), SaveOf(10, 2), SaveOf(10, 2)},
                                         MergeRow{{}, SaveOf(10, 2), SaveOf(10, 2), SaveOf(10, 2)},
                                         MergeRow{SaveOf(9, 1), SaveOf(9, 2), SaveOf(9, 1), SaveOf(9, 2)}, MergeRow{}));

TEST_F(CloudMergeTest, ThePopupRestartsEvenAPausedGameIntoTheAdoptedSave) {
  BootDevice("phone", SaveOf(10, 111));
  SignIn();
  BootDevice("tablet", SaveOf(9, 222));
  // A level session belongs to the save it was played on, so adopting another save has to remove
  // it.
  WriteSave("{}", SaveManager::kLevelSessionKey);
  Time::SetScale(0);
  SignIn();
  // Only the file has been replaced so far. Memory holds the old 222 until the restart reads the
  // adopted 111.
  EXPECT_EQ(Coins(), 222);
  EXPECT_FALSE(ReadSave(SaveManager::kLevelSessionKey));

  RunFor(1);
  hands.Tap(Sight::Reach(*Sight::Find("LoadButton")).value());
  PassBootScene();
  EXPECT_EQ(Coins(), 111);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(Game().CloudSaveFoundPopup().IsActive());
  EXPECT_FALSE(Saves().IsSaveBlocked);
}

TEST_F(CloudMergeTest, AnAdoptedCopyFromALaterVersionKeepsWhatThisOneDoesNotKnow) {
  BootDevice("phone", R"({"TotalPlaytime":"10:00:00","Currencies":[{"Name":"coin","Amount":1,"Spent":3}],)"
                      R"("Pets":[{"Name":"owl"}]})");
  SignIn();
  BootDevice("tablet", SaveOf(9, 2));
  SignIn();
  // A season's rewards, which come as the copy is adopted.
  const CurrencyAmount reward(CurrencyType::Coin, 5);
  Saves().PayAndSave({&reward, 1});
  // The reward goes straight into the adopted text, 1 + 5 = 6, while fields unknown here, such as
  // "Spent", stay as they were.
  EXPECT_THAT(ReadSave(), Optional(HasSubstr(R"("Amount":6,"Spent":3})")));

  Game().OnClickLoadCloudSave();
  PassBootScene();
  // The second route is an ordinary save after loading, which writes the whole state anew and must
  // still carry the unknown fields.
  SaveAndUpload();
  for (const auto& copy : {ReadSave(), Cloud()}) {
    EXPECT_THAT(copy, Optional(HasSubstr(R"({"Name":"coin","Amount":6,"Spent":3})")));
    EXPECT_THAT(copy, Optional(HasSubstr(R"("Pets":[{"Name":"owl"}]})")));
  }
}

/// Whether a season's rewards come before the cloud's copy is adopted, or after.
class SeasonPayTest : public CloudMergeTest, public testing::WithParamInterface<bool> {};

TEST_P(SeasonPayTest, ARewardPaidAsTheCloudCopyIsAdoptedReachesTheOtherDevice) {
  BootDevice("phone", SaveOf(10, 1));
  SignIn();
  BootDevice("tablet", SaveOf(9, 2));
  const CurrencyAmount reward(CurrencyType::Coin, 5);
  const bool paidFirst = GetParam();
  // Paid first, the 5 coins land on the save that is about to be replaced, and they must be
  // carried over to the adopted one. Both orders end at 1 + 5 = 6.
  if (paidFirst) Saves().PayAndSave({&reward, 1});
  SignIn();
  if (!paidFirst) Saves().PayAndSave({&reward, 1});
  Frames(10);
  EXPECT_EQ(Cloud(), ReadSave());

  BootDevice("phone", {});
  Frames(10);
  // The phone's own save also began at ten hours, and equal times change nothing, so the popup
  // shows that the rewarded copy ranks ahead of it.
  ASSERT_TRUE(Game().CloudSaveFoundPopup().IsActive());
  Game().OnClickLoadCloudSave();
  PassBootScene();
  EXPECT_EQ(Coins(), 6);
}

INSTANTIATE_TEST_SUITE_P(Orders, SeasonPayTest, testing::Bool());

TEST_F(CloudMergeTest, ARewardOnAnAdoptedCopyDoesNotLetItOutrunOneThatWasPlayedOnElsewhere) {
  BootDevice("phone", SaveOf(10, 1));
  SignIn();
  // Four hours on an old save come to less than the cloud's copy, which replaces them; a season's rewards come too.
  BootDevice("tablet", SaveOf(5, 2));
  // One frame of 14,400 seconds brings the tablet from 5 to 9 hours, still less than the cloud's
  // 10.
  Frames(1, 4 * 3600);
  SaveAndUpload();
  SignIn();
  ASSERT_TRUE(Game().CloudSaveFoundPopup().IsActive());
  const CurrencyAmount reward(CurrencyType::Coin, 5);
  Saves().PayAndSave({&reward, 1});
  Frames(10);

  // Meanwhile the phone played on for two hours offline.
  BootDevice("phone", SaveOf(12, 7));
  // The phone's 12 hours must beat the adopted 10. Were the tablet's four hours counted on top, 14
  // would win and the phone's progress would be lost.
  SignIn();
  EXPECT_FALSE(Game().CloudSaveFoundPopup().IsActive());
  EXPECT_EQ(Coins(), 7);
  EXPECT_EQ(Cloud(), SaveOf(12, 7));
}

TEST_F(CloudMergeTest, TheCloudIsUntouchedUntilASignInWhichLaterStartsRepeatSilently) {
  BootDevice("phone", SaveOf(1, 5));
  // Saving without a sign-in stays on the device, so the cloud folder has no file yet.
  SaveAndUpload();
  EXPECT_FALSE(Cloud());
  SignIn();
  const std::string player = GooglePlayGamesManager::Instance().GetUserID();

  BootDevice("phone", SaveOf(2, 6));
  // No sign-in is requested on this second start. It has to happen by itself, for the same player,
  // and upload the longer save.
  Frames(10);
  EXPECT_EQ(GooglePlayGamesManager::Instance().GetUserID(), player);
  EXPECT_EQ(Cloud(), SaveOf(2, 6));
}

TEST_F(CloudMergeTest, AnUnreadableLocalSaveIsKeptWhenTheCloudReplacesIt) {
  BootDevice("phone", SaveOf(10, 1));
  SignIn();
  BootDevice("tablet", {});
  // Written after the boot, so it is the merge and not the start of the game that meets the torn
  // text. It must survive under a second key.
  WriteSave("{torn");
  SignIn();
  EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Unreadable save")));
  EXPECT_EQ(ReadSave(), SaveOf(10, 1));
  EXPECT_THAT(ReadSave("BrightkeepSaveRelease.unreadable"), Optional(std::string("{torn")));
}

TEST_F(CloudMergeTest, ACloudCopyThatCannotBeWrittenLocallyIsNeverUploadedOver) {
  BootDevice("phone", SaveOf(10, 1));
  SignIn();
  BootDevice("tablet", {});
  // A directory in the file's place makes the write fail without any change to the game.
  std::filesystem::create_directory(DataFile(SaveManager::kSaveKey));
  SignIn();
  EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Cannot write the save")));
  EXPECT_FALSE(Game().CloudSaveFoundPopup().IsActive());

  std::filesystem::remove(DataFile(SaveManager::kSaveKey));
  // Local saving works again, but the tablet holds next to no progress, and uploading that would
  // wipe out the ten hours in the cloud.
  SaveAndUpload();
  EXPECT_TRUE(ReadSave());
  EXPECT_EQ(Cloud(), SaveOf(10, 1));
}

}  // namespace
}  // namespace bk
