/*
 * Plays ranked levels from the draw to the payout against scripted opponents. Meet boots if
 * needed, scripts the opponents, fetches them into a new online level and starts it; the tests
 * then survive or lose nights and compare the standings, the report sent to the service, the
 * points and the coins. One test checks the placement rules on bare level data, and the last
 * replays the reward popup with chosen points. Replies stay in force until replaced, so the order
 * of Answer, Grant and the step that sends the request matters.
 */
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "level/hud/level_manager_ui.h"
#include "online/level/online_level_reward_popup.h"
#include "online/ranked_fixture.h"
#include "online/ranks/online_rank_bar_ui.h"

namespace bk {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::Field;
using testing::HasSubstr;

class RankedLevelTest : public RankedFixture {
 protected:
  /// A small level, whichever was drawn, against opponents A, B, ... with these nights. Ends at the start popup.
  void Meet(const std::vector<int>& nights, LevelSetup setup = {}) {
    // A test that has booted already, to set points for example, or that meets opponents a second
    // time keeps its running game and account.
    if (!game) BootWithAccount();
    std::vector<std::string> opponents;
    opponents.reserve(nights.size());
    for (const int count : nights) {
      // The letter comes from the count so far, so {0, 12, 1} gives A 0 nights, B 12 and C 1. The
      // first opponent gets a known gear index and the others one that stands for no gear, to
      // exercise the fallback.
      opponents.push_back(fmt::format(R"({{"Username": "{:c}", "WavesCompleted": {}, "HeroGearDataIndex": {}}})",
                                      'A' + opponents.size(), count, opponents.empty() ? 24 : 9999));
    }
    Grant("GetLevelOpponents", fmt::format("[{}]", fmt::join(opponents, ",")));
    Online().CreateOnlineLevel();
    ASSERT_TRUE(Await(Online().GetLevelOpponents()).success);
    // The manager keeps the level alive and the setup just points to it, so the opponents must
    // have arrived before the level starts.
    setup.level = Online().CurrentOnlineLevelData().get();
    StartLevel(setup);
    RunFor(0.4);
  }

  void SurviveNight() {
    StartNight();
    WinNight();
    RunFor(0.1);
  }

  /// From the top of the screen down.
  static std::vector<std::string> Standings() {
    auto rows = Sight::FindAll("standing-row");
    // World y grows upwards, so the greatest comes first. Sorting by position checks the layout
    // the player sees and not the order in which the rows were made.
    std::ranges::sort(rows, std::greater(), [](const Entity* row) { return row->Position().y; });
    std::vector<std::string> texts;
    for (Entity* row : rows) std::erase(texts.emplace_back(Sight::Read(*row)), '"');
    return texts;
  }

  // Writes each standing as name, placement and an x for the dead, so "C6x" is C, dead, in sixth
  // place. A placement of 0 belongs to someone still playing.
  static std::string Describe(const std::vector<OnlineLevelData::Standing>& standings) {
    std::string text;
    for (const auto& [player, isDead, placement] : standings) {
      text += fmt::format("{}{}{} ", player.username, placement, isDead ? "x" : "");
    }
    return text;
  }
};

TEST_F(RankedLevelTest, TiesGoToThePlayerAndOtherwiseToTheLaterOpponent) {
  const auto level = MakeAsset<OnlineLevelData>();
  level->Players = {{"me", 0, {}}, {"A", 2, {}}, {"B", 13, {}}, {"C", 0, {}}, {"D", 2, {}}, {"E", 3, {}}};
  // Whoever has fewer than 3 nights is dead by now, apart from the player, whose own count of 0
  // isn't held against him. A and D tie on 2, and D, the later one, takes the better place.
  EXPECT_EQ(Describe(level->StandingsAfterNight(3)), "C6x A5x D4x me0 B0 E0 ");

  level->CurrentPlayer().wavesCompleted = 2;
  // Just B with 13 and E with 3 beat a 2; the ties with A and D go to the player, which makes him
  // third.
  EXPECT_EQ(level->GetCurrentPlayerPlacement(2), 3);
  EXPECT_EQ(Describe(level->FinalStandings()), "C6x A5x D4x me3x E2x B1 ");
  // With all 12 nights the player ties with B, whose 13 counts for no more than a full run, and so
  // comes first.
  level->CurrentPlayer().wavesCompleted = 12;
  EXPECT_EQ(Describe(level->FinalStandings()), "C6x A5x D4x E3x B2 me1 ");
}

TEST_F(RankedLevelTest, ALostLevelShowsEachDawnsStandingsAndPaysByTheOldRank) {
  BootWithAccount();
  ASSERT_TRUE(server.SetPoints("Ada", 100));
  Await(Online().SyncSeason());
  // Held from before the loss, because the points drop to 85 below and the current rank with them,
  // while difficulty and pay go by this one.
  const OnlineRankData& bronze = *Online().Ranks()[1];
  Meet({0, 12, 1}, {.drawNights = {0}});

  EXPECT_THAT(Says("RankedStart"), AllOf(HasSubstr("Outlast"), HasSubstr(R"("Ada" "A" "B" "C")")));
  // The cards count from 1 with the player first, so #2 is A with the known gear and #3 is B,
  // whose unknown index falls back to the prince.
  EXPECT_EQ(Sight::Find("player-card/Hero#2")->Get<Image>().GetSprite().Name(), "gear/paladin");
  EXPECT_EQ(Sight::Find("player-card/Hero#3")->Get<Image>().GetSprite().Name(), "gear/prince");
  EXPECT_FALSE(Shown("perk-card"));
  Tap("RankedStart/Continue");
  RunFor(2);
  Tap("Cards/perk-card");
  RunFor(2);
  EXPECT_FLOAT_EQ(Level().EnemyDifficultyMultiplier(), 1 + bronze.BaseDifficulty() / 100);

  SurviveNight();
  EXPECT_THAT(Says("RankedStandings/Ribbon"), HasSubstr("Night 1 survived"));
  // The living carry no placement yet, whereas A with 0 nights is already fixed in fourth place.
  EXPECT_THAT(Standings(), ElementsAre("C ", "B ", "Ada ", "4 A Fell on night 1"));
  EXPECT_TRUE(Waves().WaveTransitionInProgress());
  Tap("RankedStandings/Continue");
  EXPECT_FALSE(Waves().WaveTransitionInProgress());

  Grant("UpdatePoints", R"({"OldPoints": 100, "NewPoints": 85})");
  // Drops what was sent up to here, so that the requests checked below stem from the loss.
  server.TakeRequests();
  const int coins = Coins();
  StartNight();
  LoseLevel();
  RunFor(0.2);
  // One night survived ties with C and trails B's 12, hence second place. The closing ampersands
  // keep a 1 from matching 12.
  EXPECT_THAT(server.TakeRequests(),
              AllOf(Contains(Field(&StandInServer::Request::body, HasSubstr("wavesCompleted=1&placement=2&"))),
                    Contains(Field(&StandInServer::Request::body, HasSubstr("DataIndex=23&wavesCompleted=1&")))));
  EXPECT_THAT(Standings(), ElementsAre("1 B Held to the end", "2 Ada Fell on night 2", "3 C Fell on night 2",
                                       "4 A Fell on night 1"));
  EXPECT_EQ(Online().CurrentUser().points, 85);
  Tap("RankedStandings/Continue");
  const int pay = bronze.CoinsForPlay(1, 2, false);
  EXPECT_THAT(Says("RankedReward/Coins"), HasSubstr(std::to_string(pay)));

  // Booting anew reads the coins back from the save, which shows that the pay was stored and given
  // once.
  Boot();
  EXPECT_EQ(Coins() - coins, pay);
}

TEST_F(RankedLevelTest, TwelveNightsWithNoOpponentsWinFirstPlaceAndTheBonus) {
  // The rank's data has to be replaced before Meet boots the game that loads it. A new account has
  // 0 points and so plays at this rank.
  options.content["data/ranks/wood.yaml"] = R"({type: OnlineRankData, icon: menu/rank-wood, rankName: ranks.wood,
      coinsPerCompletedWave: 5, coinsPerPlacement: 10, coinVictoryBonus: 50})";
  Meet({}, {.nights = std::vector<std::string>(OnlineLevelData::kNights, "Z: marcher")});
  EXPECT_THAT(Says("RankedStart"), HasSubstr("Nobody"));
  Tap("RankedStart/Continue");
  Grant("UpdatePoints", R"({"OldPoints": 0, "NewPoints": 40})");
  const int coins = Coins();
  // Continue is tapped after each night but the last, which ends the level and leaves its final
  // standings up. A missing popup ends the test here instead of looping on.
  for (SurviveNight(); !Level().IsOver(); SurviveNight()) ASSERT_NO_FATAL_FAILURE(Tap("RankedStandings/Continue"));
  EXPECT_THAT(Standings(), ElementsAre("1 Ada Held to the end"));
  EXPECT_FALSE(Shown("VictoryMenu"));
  // 12 nights at 5 make 60 and the victory bonus adds 50; the other 60 are for first place, six
  // times 10. They are paid before the standings are closed.
  EXPECT_EQ(Coins() - coins, 170);
}

TEST_F(RankedLevelTest, AReportThatFailsLeadsToTheMenuUnpaidAndOneThatRecoversIsPaid) {
  for (const bool recovers : {false, true}) {
    Meet({5});
    Tap("RankedStart/Continue");
    const int coins = Coins();
    Answer("UpdatePoints", Reply{.status = 503});
    LoseLevel();
    // At 3.9 seconds the report is still being retried, so a reply that turns good now can save
    // it; 2.5 seconds later the retries are over either way.
    RunFor(3.9);
    EXPECT_TRUE(Shown("OnlineOverlay"));
    if (recovers) Grant("UpdatePoints", R"({"OldPoints": 0, "NewPoints": 25})");
    RunFor(2.5);
    EXPECT_FALSE(Shown("OnlineOverlay"));
    EXPECT_EQ(Shown("RankedStandings"), recovers);
    EXPECT_EQ(Scenes::ActiveName() == kMainMenuScene, !recovers);
    EXPECT_EQ(TakeToast().empty(), recovers);
    EXPECT_EQ(Coins() > coins, recovers);
  }
}

TEST_F(RankedLevelTest, ARestartDuringTheRetriesTakesTheOverlayAwayButNotTheResult) {
  Meet({5});
  Answer("UpdatePoints", Reply{.status = 503});
  LoseLevel();
  RunFor(3);
  Game().OnClickLoadCloudSave();
  Frames(2);
  // The restart clears the screen, yet the report goes on behind it: the good reply is scripted
  // after the restart and its points still arrive.
  EXPECT_FALSE(Shown("OnlineOverlay"));
  Grant("UpdatePoints", R"({"OldPoints": 0, "NewPoints": 25})");
  RunFor(2);
  EXPECT_EQ(Online().CurrentUser().points, 25);
}

TEST_F(RankedLevelTest, TheRewardWalksTheBarThroughEveryRankOnTheWay) {
  struct Case {
    ranked::UpdatedPoints points;
    const char* gain;
    /// What the bar says whenever it has stood still for a while.
    std::vector<std::string> rests;
    // How far the bar is between the shown rank's threshold and the next. For 145 points between
    // 100 and 250 that is 45 / 150 = 0.3.
    float fill;
  };
  // On the way up the bar rests at a threshold as the new rank, "Bronze Silver 100/250"; on the
  // way down as the old one, "Bronze Silver 250/250". Past the last threshold the ranks stay put
  // and the fill stops at 1, and no change at all counts as a red 0 without a sign.
  const Case cases[] = {
      {{90, 145}, "<color=#07A847>+55", {"Wood Bronze 90/100", "Bronze Silver 100/250", "Bronze Silver 145/250"}, 0.3F},
      {{260, 50},
       "<color=#E34600>-210",
       {"Silver Gold 260/450", "Bronze Silver 250/250", "Wood Bronze 100/100", "Wood Bronze 50/100"},
       0.5F},
      {{990, 1020}, "+30", {"Crystal Legend 990/1000", "Crystal Legend 1000/1000", "Crystal Legend 1020/1000"}, 1},
      {{1010, 970}, "-40", {"Crystal Legend 1010/1000", "Crystal Legend 1000/1000", "Crystal Legend 970/1000"}, 0.9F},
      {{1010, 1050}, "+40", {"Crystal Legend 1010/1000", "Crystal Legend 1050/1000"}, 1},
      {{0, 0}, "<color=#E34600>0", {"Wood Bronze 0/100"}, 0},
  };
  Meet({});
  LevelManagerUI::Instance().OnClickPause();
  Entity& popup = LevelManagerUI::Instance().GetOnlineLevelRewardPopup().GetEntity();
  for (const Case& expected : cases) {
    SCOPED_TRACE(expected.gain);
    // The points must be set before the popup is shown, since showing it starts the walk. Hiding
    // it at the end lets the next case start afresh.
    Online().CurrentOnlineLevelData()->UpdatedPoints = expected.points;
    popup.Show();
    std::vector<std::string> rests;
    std::string last;
    for (int frame = 0, still = 0; frame < 260; ++frame, Frames()) {
      std::string now = Says("RankBar");
      std::erase(now, '"');
      // Counts the frames in a row with unchanged text. Recording at exactly 20 notes each rest
      // once, however long it lasts, and skips the numbers that rush by.
      still = now == std::exchange(last, now) ? still + 1 : 0;
      if (still == 20) rests.push_back(now);
    }
    EXPECT_THAT(rests, ElementsAreArray(expected.rests));
    EXPECT_FLOAT_EQ(Sight::Find("RankBar")->Get<OnlineRankBarUI>().Fill(), expected.fill);
    EXPECT_THAT(Sight::Find("PointsGained")->Get<Text>().GetText(), HasSubstr(expected.gain));
    popup.Hide();
  }
}

}  // namespace
}  // namespace bk
