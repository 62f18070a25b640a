/*
 * Checks the small helpers that the game shares: time and date text, the timer, number tables,
 * amounts, the server clock and the trigger filter. Pure functions and the timer are tested
 * without a game. The others use the fixture, where options and the server's settings have to be
 * in place before Launch or BootToEmptyScene, since starting the game takes them up.
 */
#include "common/stand_in/stand_in_server.h"
#include "core/state/csv_table.h"
#include "core/utilities/my_utilities.h"
#include "core/utilities/on_trigger_layer.h"
#include "core/utilities/timer.h"
#include "engine/physics/collider.h"
#include "support/game_fixture.h"

namespace bk {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::Optional;

using UtilitiesTest = GameFixture;

TEST(TimeText, ShowsTheTwoLargestUnitsThatMatter) {
  // 53h 30min is 2 days, 5 hours and 30 minutes, and the minutes drop out as the third unit. A
  // count of one is passed over beside a larger unit: 49h 30min shows no hour and 3h 1min no
  // minute. Seconds are cut, so 119s gives 1m, which is also the least shown for zero or negative
  // spans.
  const std::pair<TimeSpan, const char*> cases[] = {
      {53h + 30min, "2d 5h"},
      {49h + 30min, "2d 30m"},
      {3h + 1min, "3h"},
      {3h + 45min, "3h 45m"},
      {2min, "2m"},
      {119s, "1m"},
      {0s, "1m"},
      {-50h, "1m"},
  };
  for (const auto& [span, text] : cases) EXPECT_EQ(MyUtilities::GetDisplayTimeLeft(span), text);
}

TEST(TimeText, DatesAreReadAtAnyOffsetAndWrittenInUtc) {
  // 01:05:09 at +02:30 is 22:35:09 on the day before, and trailing zeros of the fraction are
  // dropped. An offset that would lead before year 1 or past year 9999 stops at the end of the
  // range.
  const std::pair<const char*, const char*> cases[] = {
      {"2026-03-10T01:05:09.1200+02:30", "2026-03-09T22:35:09.12+00:00"},
      {"2024-02-29T23:00:00-01:00", "2024-03-01T00:00:00+00:00"},
      {"0001-01-01T00:00:00+05:00", "0001-01-01T00:00:00+00:00"},
      {"9999-12-31T23:00:00-05:00", "9999-12-31T23:59:59.9999999+00:00"},
  };
  for (const auto& [read, written] : cases) EXPECT_EQ(FormatIsoDate(ParseIsoDate(read).value()), written);
  // A day the month doesn't have, hour 24 and a date without a time are refused rather than
  // adjusted.
  for (const char* bad : {"2026-02-30T00:00:00Z", "2026-03-10T24:00:00Z", "2026-03-10", "soon"}) {
    EXPECT_FALSE(ParseIsoDate(bad)) << bad;
  }
}

TEST(TimerTest, FinishesOnceAndMayBeRestartedFromItsOwnEvent) {
  Timer timer(2);
  Object listener;
  int finishes = 0;
  timer.OnFinished.Subscribe(&listener, [&] {
    // Restarts from inside the event, the first time only. The timer must have finished its own
    // bookkeeping before it raises the event, or it would overwrite the new run.
    if (++finishes == 1) timer.Start(3);
  });
  // A tick before the first start and a stopped run must both leave the event unraised.
  timer.Tick(1);
  timer.Start();
  timer.Stop();
  EXPECT_EQ(finishes, 0);

  timer.Start();
  timer.Tick(10);
  // Tick(10) overshoots the 2 seconds by 8. The excess isn't taken off the run begun in the event,
  // so all 3 are left.
  EXPECT_EQ(timer.TimeLeft(), 3);
  timer.Tick(10);
  // The timer is at rest by now, so this tick must not raise the event a third time.
  timer.Tick(10);
  EXPECT_EQ(finishes, 2);
  EXPECT_EQ(timer.TimeLeft(), 0);
}

TEST_F(UtilitiesTest, TablesAreReadWithAPointWhileAmountsFollowTheCulture) {
  options.platform.device.decimalSeparator = ",";
  Launch();
  // Lines end with CRLF, LF or a lone CR, so " x" is a line of its own. Blank lines and outer
  // spaces don't matter. nan isn't accepted as a number, and 7.5 is read as a float but skipped
  // for ints.
  Content::Instance().Provide("tables/Mixed.csv", "5\r\n\n 7.5 \r x\n+8\nnan");
  EXPECT_THAT(LoadFloatListFromCsv("Mixed"), Optional(ElementsAre(5, 7.5F, 8)));
  EXPECT_THAT(LoadIntListFromCsv("Mixed"), Optional(ElementsAre(5, 8)));
  EXPECT_THAT(log.Lines(), Contains("Could not parse line:  x"));
  EXPECT_EQ(GameManager::GetDisplayAmount(12'345), "12,3K");

  EXPECT_FALSE(LoadIntListFromCsv("Missing"));
  EXPECT_THAT(TakeErrors(), ElementsAre("CSV file not found in Resources!"));
}

TEST_F(UtilitiesTest, TheServerClockTakesOnlyAnExactDateFromAGoodReply) {
  StandInServer server;
  server.Configure(options.platform.settings, folder.Path());
  BootToEmptyScene();
  // The callback writes to a local variable, so the lambda waits for the answer before it returns.
  // A missing time becomes "failed", which tells it apart from no answer yet.
  const auto ask = [&](const char* date, int status) {
    server.Override(StandInServer::kClockPath, StandInServer::Reply{.status = status, .date = date});
    std::optional<std::string> answer;
    Game().Run(MyUtilities::GetServerUtcTime([&](auto time) { answer = time ? FormatIsoDate(*time) : "failed"; }));
    EXPECT_TRUE(RunUntil([&] { return answer.has_value(); }));
    return answer;
  };
  EXPECT_EQ(ask("Tue, 10 Mar 2026 14:05:09 GMT", 200), "2026-03-10T14:05:09+00:00");
  // The date is the same as in the good reply, so the status alone must cause the failure.
  EXPECT_EQ(ask("Tue, 10 Mar 2026 14:05:09 GMT", 503), "failed");
  // 10 March 2026 is a Tuesday, so the second date contradicts itself although each part is valid.
  for (const char* bad : {"", "Wed, 10 Mar 2026 14:05:09 GMT", "Tue, 10 Foo 2026 14:05:09 GMT", "2026-03-10"}) {
    EXPECT_EQ(ask(bad, 200), "failed") << bad;
  }
}

TEST_F(UtilitiesTest, ATriggerReportsOnlyItsLayers) {
  BootToEmptyScene();
  auto& area = SpawnYaml("CircleCollider: {radius: 2, trigger: true}\nOnTriggerLayer: {layerMasks: Enemy}")
                   .Get<OnTriggerLayer>();
  std::vector<std::string> heard;
  // Subscribed before the others are spawned, so that their entry can't be missed.
  area.OnTriggerEntered.Subscribe(&area, [&](Collider& other) { heard.push_back("in " + other.GetEntity().Tag()); });
  area.OnTriggerExited.Subscribe(&area, [&](Collider& other) { heard.push_back("out " + other.GetEntity().Tag()); });
  Entity& foe = SpawnYaml("layer: Enemy\ntag: foe\nCircleCollider: {radius: 0.5}");
  Entity& hero = SpawnYaml("layer: Player\ntag: hero\nCircleCollider: {radius: 0.5}");
  // Gives the physics time to notice the overlap. Without it, the two would be hidden again before
  // any entry was reported.
  RunFor(0.1);
  foe.Hide();
  hero.Hide();
  RunFor(0.1);
  EXPECT_THAT(heard, ElementsAre("in foe", "out foe"));
}

}  // namespace
}  // namespace bk
