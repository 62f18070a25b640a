/*
 * Builds small scenes from inline YAML to check a lamp's light over many frames and a popover's
 * opening while game time stands still.
 */
#include "engine/base/clock.h"
#include "engine/render/light_2d.h"
#include "engine/ui/rect_transform.h"
#include "level/scenery/night_light.h"
#include "level/scenery/popover_ui.h"
#include "support/game_fixture.h"

namespace bk {
namespace {

class SceneryTest : public GameFixture {
  void SetUp() override { BootToEmptyScene(); }
};

TEST_F(SceneryTest, ALightFlickersAboutItsBaseAndStaysOutOnceSwitchedOff) {
  Entity& lamp = SpawnYaml(R"(
    Light2D: {intensity: 2}
    NightLight: {canFlicker: true, maxIncrease: 0.1, maxReduction: 0.5, fakeWindowLights: [Window]}
    children: {Window: {}})");
  const auto& light = lamp.Get<Light2D>();
  const Entity& window = *lamp.FindChild("Window");
  EXPECT_FALSE(window.IsActive());

  lamp.Get<NightLight>().ToggleLight(true);
  EXPECT_TRUE(window.IsActive());
  std::set<float> seen;
  for (int i = 0; i < 200; ++i, Frames()) seen.insert(light.Intensity());
  // From a base of 2, the light may fall by 0.5 to 1.5 and rise by 0.1 to 2.1. The dimmest of 200
  // frames must be below 1.8, so a light that hardly flickers fails too.
  EXPECT_THAT(*seen.begin(), testing::AllOf(testing::Ge(1.5F), testing::Lt(1.8F)));
  EXPECT_LE(*seen.rbegin(), 2.1F);

  lamp.Get<NightLight>().ToggleLight(false);
  // A flicker that still ran would light the lamp again in this half second.
  RunFor(0.5);
  EXPECT_EQ(light.Intensity(), 0);
}

TEST_F(SceneryTest, APopoverSpringsOpenAboveItsButtonInAPausedGame) {
  Time::SetScale(0);
  Entity& canvas = SpawnYaml(R"(
    Canvas: {}
    children:
      Button: {RectTransform: {anchor: center, at: [40, -20], size: [60, 30]}}
      Popover:
        RectTransform: {anchor: center, size: 100}
        PopoverUI: {nameText: Name, descriptionText: Description, yOffset: 4}
        PopupTweenEffect: {}
        children: {Name: {Text: {}}, Description: {Text: {}}})");
  Entity& popover = *canvas.FindChild("Popover");
  EXPECT_EQ(popover.LocalScale(), Vec2(0.25F));
  popover.Get<PopoverUI>().Setup("Bow", "It shoots.", canvas.FindChild("Button")->Get<RectTransform>());
  // With the time scale at 0, a spring that ran on scaled time would never reach full size.
  RunFor(0.35);
  EXPECT_EQ(popover.LocalScale(), Vec2(1));
  // The button's top is at -20 + 30 / 2 = -5, and a yOffset of 4 makes that -1.
  EXPECT_LT(Distance(popover.Get<RectTransform>().AnchoredPosition(), {40, -1}), 1e-3F);
}

}  // namespace
}  // namespace bk
