/*
 * Checks widgets by what a player would see or touch: the text shown, whether a point is covered,
 * and how the time scale changes. The widgets appear under one full-screen container, or under a
 * canvas made by the test. Several checks depend on how many frames have passed, because widgets
 * set themselves up and follow their data as frames run.
 */
#include "common/sight.h"
#include "core/utilities/my_utilities.h"
#include "core/widgets/reward_screen_ui.h"
#include "engine/base/clock.h"
#include "engine/render/screen.h"
#include "engine/ui/text.h"
#include "support/game_fixture.h"

namespace bk {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class WidgetsTest : public GameFixture {
 protected:
  // The container belongs to the running game, so Overlay works only after this boot.
  void SetUp() override { BootToEmptyScene(); }

  static Entity& Overlay() { return Game().FullScreenContainerTransform(); }
};

TEST_F(WidgetsTest, ARewardScreenHaltsTheGameUntilTapped) {
  // A scale other than 1 shows that closing the screen brings back the earlier value and doesn't
  // simply set 1.
  Time::SetScale(1.75F);
  Game().SpawnRewardScreen().Setup({{CurrencyType::Coin, 12'345}, {CurrencyType::Amber, 500}});
  RunFor(0.5);
  EXPECT_EQ(Time::Scale(), 0);
  // The quotes are part of the match, so a longer text that only contains these digits doesn't
  // pass.
  EXPECT_THAT(Sight::Read(Overlay()), AllOf(HasSubstr("\"12.3K\""), HasSubstr("\"500\"")));
  // A point in the corner, away from the rewards, shows that the screen takes touches over its
  // whole area.
  EXPECT_TRUE(MyUtilities::TouchesScreenSpaceUI({5, 5}));

  hands.Tap(Screen::Size() / 2.0F);
  EXPECT_EQ(Time::Scale(), 1.75F);
  EXPECT_TRUE(Overlay().Children().empty());
  EXPECT_FALSE(MyUtilities::TouchesScreenSpaceUI({5, 5}));
}

TEST_F(WidgetsTest, AToastRisesAndGoesWhileTheGameIsPaused) {
  Time::SetScale(0);
  Game().SpawnToast(Game().NotEnoughAmberLocalizedString());
  Frames();
  // The reference turns empty once the toast is destroyed, which lets the last check wait for its
  // end without touching a dead object.
  const Ref<Entity> toast = *Overlay().Children().front();
  const Vec2 start = toast->Position();
  EXPECT_FALSE(MyUtilities::TouchesScreenSpaceUI(start));
  RunFor(0.5);
  EXPECT_GT(toast->Position().y, start.y + 10);
  EXPECT_TRUE(RunUntil([&] { return !toast; }, 5));
}

TEST_F(WidgetsTest, ATotalFollowsItsCurrencyOnlyWhileShown) {
  CurrencyData& coins = Game().Coins();
  Entity& total = Content::LoadTemplate("widgets/total-currency").SpawnUnder(Overlay());
  const Text& text = *total.FindInChildren<Text>();
  coins.SetAmount(70);
  total.Hide();
  // Changed while hidden: the label must keep 70 and read the amount anew when shown, not wait for
  // the next change.
  coins.SetAmount(80);
  EXPECT_EQ(text.GetText(), "70");
  total.Show();
  EXPECT_EQ(text.GetText(), "80");
}

TEST_F(WidgetsTest, AThickOutlineHasOneCopyWhichFollowsWithinTheFrame) {
  Entity& canvas = SpawnYaml("Canvas: {}\nchildren: {Label: {Text: {text: Day}, ThickOutlineTextUI: {}}}");
  // The extra frames let the outline make its copy first, and would reveal one that makes another
  // each frame.
  Frames(3);
  canvas.FindInChildren<Text>()->SetText("Night");
  // Only one frame runs after the change, so a copy that follows a frame late fails.
  Frames();
  const std::vector<Text*> texts = canvas.FindAllInChildren<Text>();
  ASSERT_EQ(texts.size(), 2U);
  EXPECT_EQ(texts[1]->GetText(), "Night");
}

}  // namespace
}  // namespace bk
