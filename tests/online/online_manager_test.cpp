#include "engine/base/clock.h"
#include "online/ranked_fixture.h"
#include "platform/paths.h"

namespace bk {
namespace {

using namespace std::chrono_literals;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

using OnlineManagerTest = RankedFixture;

TEST_F(OnlineManagerTest, TheSixRequestsAreSentByteForByte) {
  ASSERT_TRUE(platform::WriteFile(folder / "cloud/player.id", "p123"));
  options.platform.settings.cloudFolder = folder / "cloud";
  Boot();
  // Before the platform sign-in there is no user ID, and both calls must fail without sending: the
  // list below has no entry for them.
  EXPECT_EQ(Await(Online().SignIn()).error, "Empty platform user id");
  EXPECT_EQ(Await(Online().CreateAccount("Ada")).error, "Empty platform user id");

  // The token holds three characters that a form body must escape: + becomes %2B, / becomes %2F
  // and = becomes %3D.
  const char* state = R"({"User": {"UserID": 42}, "SessionToken": "a+b/c="})";
  Grant("CreateAccount", state);
  SignInToPlatform();
  // The name tests UTF-8 and the separator: ë is sent as the two bytes %C3%AB, a space as %20 and
  // & as %26.
  Await(Online().CreateAccount("Zoë & co"));
  Await(Online().SyncSeason());
  Online().CreateOnlineLevel();
  // The level is drawn at random, so its indices are overwritten to make the bodies predictable.
  Online().CurrentOnlineLevelData()->ChapterIndex = 2;
  Online().CurrentOnlineLevelData()->LevelIndex = 4;
  Await(Online().GetLevelOpponents());
  Await(Online().UpdatePoints(9, 3));
  // This report is handed to Run and not awaited, so frames must pass before the requests are
  // collected.
  Online().Run(Online().InsertLevelPlay(9));
  Frames(2);

  std::vector<std::string> sent;
  for (const auto& request : server.TakeRequests()) {
    EXPECT_EQ(request.contentType, "application/x-www-form-urlencoded");
    sent.push_back(request.path + " " + request.body);
  }
  // The order of the fields counts too. The session token comes last wherever it is sent, and the
  // last two requests carry no clientVersion.
  EXPECT_THAT(
      sent,
      ElementsAre(
          "/BrightkeepPVP/SignIn.php clientVersion=1&platformUserID=google_play_games_p123",
          "/BrightkeepPVP/CreateAccount.php "
          "clientVersion=1&platformUserID=google_play_games_p123&username=Zo%C3%AB%20%26%20co",
          "/BrightkeepPVP/SyncSeason.php clientVersion=1&userID=42&sessionToken=a%2Bb%2Fc%3D",
          "/BrightkeepPVP/GetLevelOpponents.php "
          "clientVersion=1&chapterIndex=2&levelIndex=4&userID=42&sessionToken=a%2Bb%2Fc%3D",
          "/BrightkeepPVP/UpdatePoints.php userID=42&wavesCompleted=9&placement=3&sessionToken=a%2Bb%2Fc%3D",
          "/BrightkeepPVP/InsertLevelPlay.php "
          "chapterIndex=2&levelIndex=4&userID=42&heroGearDataIndex=23&wavesCompleted=9&sessionToken=a%2Bb%2Fc%3D"));
}

TEST_F(OnlineManagerTest, AServiceThatIsAbsentOrUntrustedEndsInAToastAndIsToldNothing) {
  Boot();
  SignInToPlatform();
  // Drops what the boot and the sign-in have sent, so the final check speaks of the cases below
  // alone.
  server.TakeRequests();

  const platform::Settings good = options.platform.settings;
  // Keeps the colon, as in ":4433", so it can be put straight after another host.
  const std::string port = good.rankedServiceAddress.substr(good.rankedServiceAddress.rfind(':'));
  platform::Settings stranger;
  // A second server is configured just for its authority, which did not sign the first one's
  // certificate.
  StandInServer().Configure(stranger, folder / "stranger");
  // In order: a port where nothing answers, the right port without TLS, a host name that the
  // certificate doesn't cover, and a certificate from an authority that isn't the configured one.
  const std::tuple<std::string, std::filesystem::path, const char*> cases[] = {
      {"https://127.0.0.1:1", good.extraTrustedAuthority, "connect"},
      {"http://127.0.0.1" + port, good.extraTrustedAuthority, "not https"},
      {"https://localhost" + port, good.extraTrustedAuthority, "certificate"},
      {good.rankedServiceAddress, stranger.extraTrustedAuthority, "certificate"},
  };
  for (const auto& [address, authority, reason] : cases) {
    SCOPED_TRACE(address);
    options.platform.settings.rankedServiceAddress = address;
    options.platform.settings.extraTrustedAuthority = authority;
    Boot();
    RunFor(0.5);
    EXPECT_THAT(Await(Online().SignIn()).error, HasSubstr(reason));
    Tap("RankedButton");
    EXPECT_THAT(TakeToast(), HasSubstr("Something went wrong"));
    // Without the service, the rest of the menu must stay usable.
    EXPECT_EQ(Sight::WhyOutOfReach(*Sight::Find("QuickPlayButton")), "");
  }
  EXPECT_TRUE(server.TakeRequests().empty());
}

TEST_F(OnlineManagerTest, ASilentServiceIsGivenUpOn) {
  const std::string path = "templates/GameDependencies.yaml";
  const std::string tenSeconds = "webRequestTimeout: 10\n";
  std::string managers = *platform::ReadFile(platform::ContentDirectory() / path);
  // If the template no longer held this exact line, find would give npos and replace would throw,
  // so the test can't quietly run with another timeout.
  options.content[path] = managers.replace(managers.find(tenSeconds), tenSeconds.size(), "webRequestTimeout: 3\n");
  BootWithAccount();
  Answer("SyncSeason", Reply{.hangs = true});
  const auto start = std::chrono::steady_clock::now();
  EXPECT_THAT(Await(Online().SyncSeason()).error, HasSubstr("Timeout"));
  // The upper bound is below the usual ten seconds, which shows that the shortened setting was
  // used.
  EXPECT_THAT(std::chrono::steady_clock::now() - start, testing::AllOf(testing::Gt(2900ms), testing::Lt(9s)));
  // Giving up on a request must not sign the player out.
  EXPECT_EQ(Online().CurrentUser().username, "Ada");
}

TEST_F(OnlineManagerTest, OnlyAFailedTransferOfTheReportIsRetriedThreeTimesTwoSecondsApart) {
  BootWithAccount();
  // With game time stopped, the waits between attempts have to run on real time, or the retries
  // would never come.
  Time::SetScale(0);
  Answer("UpdatePoints", Reply{.status = 500});
  const double start = Time::RealNow();
  EXPECT_EQ(Await(Online().UpdatePoints(3, 1)).error, "HTTP error 500");
  // Four attempts have three waits of two seconds between them, about 6 seconds in all.
  EXPECT_NEAR(Time::RealNow() - start, 6, 0.3);
  EXPECT_EQ(CountSent("UpdatePoints"), 4);

  // These replies did arrive, so sending again is pointless: a refusal, a body that is no object,
  // and JSON that is cut off. Each must end after one request, with its own error.
  const std::pair<const char*, const char*> finalReplies[] = {{R"({"success": false, "error": "No"})", "No"},
                                                              {"null", "Invalid response format"},
                                                              {R"({"success": tr)", "Invalid JSON"}};
  for (const auto& [body, error] : finalReplies) {
    Answer("UpdatePoints", Reply{.body = body});
    EXPECT_EQ(Await(Online().UpdatePoints(3, 1)).error, error);
    EXPECT_EQ(CountSent("UpdatePoints"), 1);
  }
  EXPECT_EQ(TakeErrors().size(), 1U);

  // A failed sync isn't repeated; the retries belong to the report of points.
  Answer("SyncSeason", Reply{.status = 500});
  EXPECT_EQ(Await(Online().SyncSeason()).error, "HTTP error 500");
  EXPECT_EQ(CountSent("SyncSeason"), 1);
}

TEST_F(OnlineManagerTest, TheTokenIsTheOnlyKeyAndIsKeptNowhere) {
  BootWithAccount();
  const std::string token = Online().CurrentPlayerState()->sessionToken;
  ASSERT_TRUE(Await(Online().SyncSeason()).success);
  // Saving first makes sure that the files searched below are up to date.
  Saves().Save();
  EXPECT_THAT(log.Lines(), Each(Not(HasSubstr(token))));
  for (const auto& file : std::filesystem::recursive_directory_iterator(folder.Path())) {
    if (!file.is_regular_file()) continue;
    EXPECT_THAT(*platform::ReadFile(file), Not(HasSubstr(token))) << file;
  }

  // The server must refuse either half alone: a made-up token, then the real token with another
  // user's ID.
  for (const auto& [userID, sent] : {std::pair(1, std::string("forged")), {2, token}}) {
    // The doubled braces are fmt's way to write a literal one.
    Grant("SignIn", fmt::format(R"({{"User": {{"UserID": {}, "Points": 5}}, "SessionToken": "{}"}})", userID, sent));
    Await(Online().SignIn());
    Tap("RankedButton");
    EXPECT_THAT(TakeToast(), HasSubstr("Something went wrong"));
    EXPECT_FALSE(Shown("OnlineMenuPopup") || Shown("OnlineOverlay"));
    // The refusal leaves the state from the sign-in as it was.
    EXPECT_EQ(Online().CurrentUser().points, 5);
  }
}

TEST_F(OnlineManagerTest, ThresholdsSetAsManyRanksAsBothHave) {
  BootWithAccount();
  // Sends the thresholds through a sync and turns each number of points into its rank index. The
  // points are taken by value, so they can be overwritten and returned.
  const auto ranksOf = [this](const char* thresholds, std::vector<int> points) {
    Grant("SyncSeason", fmt::format(R"({{"SeasonSync": {{"RankThresholds": {}}}}})", thresholds));
    Await(Online().SyncSeason());
    for (int& each : points) each = Online().GetRankIndex(each);
    return points;
  };
  // Eight thresholds for six ranks: the last two are ignored, so 999 is still rank 5. Points below
  // the first threshold give rank 0, and a threshold itself already counts, as 20 gives rank 1.
  EXPECT_THAT(ranksOf("[10, 20, 30, 40, 50, 60, 70, 80]", {-5, 19, 20, 60, 999}), ElementsAre(0, 0, 1, 5, 5));
  // Two thresholds replace the first two, and the others stay from the sync before: 0, 5, 30, 40,
  // 50, 60. So 29 is still rank 1 and 30 is rank 2.
  EXPECT_THAT(ranksOf("[0, 5]", {5, 29, 30, 60}), ElementsAre(1, 1, 2, 5));

  EXPECT_FLOAT_EQ(OnlineManager::GetRankProgess(130, 100, 200), 0.3F);
  // Equal bounds leave nothing to divide by: the result is 1 when they are reached and 0 below.
  EXPECT_EQ(OnlineManager::GetRankProgess(100, 100, 100), 1);
  EXPECT_EQ(OnlineManager::GetRankProgess(99, 100, 100), 0);
  // The distance of 4,000,000,000 doesn't fit in a 32-bit int, so the subtraction must be done in
  // a wider type.
  EXPECT_FLOAT_EQ(OnlineManager::GetRankProgess(0, -2'000'000'000, 2'000'000'000), 0.5F);
}

TEST_F(OnlineManagerTest, EachSeasonChangePaysAndShowsTheOldRanksRewards) {
  BootWithAccount();
  int expectedCoins = Coins();
  // The rewards go by the points before the change, 300 and then 0, while the new rank comes from
  // the 100 points after it.
  for (const auto& [oldPoints, rankIndex] : {std::pair(300, 2), {0, 0}}) {
    Grant("SyncSeason",
          fmt::format(R"({{"SeasonSync": {{"SeasonChanged": true, "OldPoints": {}, "NewPoints": 100}}}})", oldPoints));
    Await(Online().SyncSeason());
    Frames();
    const OnlineRankData& rank = *Online().Ranks()[rankIndex];
    // Adds up over both rounds, so a reward that is missing or paid twice shows in the saved
    // total.
    expectedCoins += rank.SeasonEndRewards().front().Amount();
    EXPECT_THAT(Says("SeasonEndPopup/LastRank"), HasSubstr(rank.RankName()));
    EXPECT_THAT(Says("SeasonEndPopup/NewRank"), HasSubstr("Bronze"));
    EXPECT_EQ(Sight::FindAll("SeasonEndPopup/currency").size(), rank.SeasonEndRewards().size());
  }
  Boot();
  EXPECT_EQ(Coins(), expectedCoins);
}

// The season's end arrives either with the sign-in, before the cloud save is adopted, or with a
// sync while the popup offers that save. In both orders the adopted save must end up with its own
// 7 coins and the reward, once.
TEST_F(OnlineManagerTest, ASeasonsRewardsReachAnAdoptedCloudSaveOnceWhicheverComesFirst) {
  const char* seasonEnd = R"({"SeasonSync": {"SeasonChanged": true, "RankThresholds": [0, 1, 2, 3, 4, 5]}})";
  for (const bool cloudComesFirst : {false, true}) {
    SCOPED_TRACE(cloudComesFirst);
    // Each round has its own device and cloud folder, so the first one's save can't reach the
    // second.
    options.platform.dataDirectory = folder / fmt::format("device-{}", cloudComesFirst);
    options.platform.settings.cloudFolder = folder / fmt::format("cloud-{}", cloudComesFirst);
    ASSERT_TRUE(platform::WriteFile(
        options.platform.settings.cloudFolder / SaveManager::kSaveKey,
        R"({"TotalPlaytime": "09:00:00", "ChapterReachedIndex": 1, "Currencies": [{"Amount": 7}]})"));
    WriteSave(R"({"ChapterReachedIndex": 1})");
    Boot();
    Grant("SignIn", cloudComesFirst ? "{}" : seasonEnd);
    GooglePlayGamesManager::Instance().ManuallySignIn();
    ASSERT_TRUE(RunUntil([] { return Online().CurrentPlayerState().has_value(); }));
    ASSERT_FALSE(Saves().IsSaveBlocked);
    Frames(5);
    ASSERT_TRUE(Shown("CloudSaveFoundPopup"));
    // A further sign-in now brings no season's end, so the reward can come from one reply only.
    Grant("SignIn", "{}");
    Grant("SyncSeason", cloudComesFirst ? seasonEnd : "{}");
    Await(Online().SyncSeason());

    // The reply gives no old points, so the reward of the lowest rank is expected.
    const int expected = 7 + Online().Ranks().front()->SeasonEndRewards().front().Amount();
    Game().OnClickLoadCloudSave();
    Frames(5);
    EXPECT_EQ(Coins(), expected);
    // The sum must hold after a boot too, neither lost nor paid again.
    Boot();
    EXPECT_EQ(Coins(), expected);
  }
}

TEST_F(OnlineManagerTest, ALevelIsDrawnFromAllOfTheRanksChaptersAndNoOthers) {
  BootWithAccount();
  ASSERT_TRUE(server.SetPoints("Ada", 450));
  Await(Online().SyncSeason());
  const OnlineRankData& rank = *Online().Ranks()[3];
  // With a single chapter, the test couldn't tell whether the whole range is drawn from.
  ASSERT_LT(rank.MinChapter(), rank.MaxChapter());

  std::set<std::string> expected;
  for (int chapter = rank.MinChapter(); chapter <= rank.MaxChapter(); ++chapter) {
    // A rank's chapters count from 1 and both ends belong to it, while the list of chapters counts
    // from 0.
    for (const auto& level : Game().ReleasedChapters()[chapter - 1]->Levels()) expected.insert(level->ScenePath());
  }
  std::set<std::string> drawn;
  // Enough draws to meet every level: if 20 were equally likely, a given one would be missed with
  // a chance of about 7 in a million million.
  for (int i = 0; i < 500; ++i) {
    Online().CreateOnlineLevel();
    const OnlineLevelData& level = *Online().CurrentOnlineLevelData();
    ASSERT_EQ(level.ScenePath(),
              Game().ReleasedChapters()[level.ChapterIndex]->Levels()[level.LevelIndex]->ScenePath());
    drawn.insert(level.ScenePath());
  }
  // Comparing the sets catches both a level that is never drawn and one from outside the rank's
  // chapters.
  EXPECT_EQ(drawn, expected);
}

}  // namespace
}  // namespace bk
