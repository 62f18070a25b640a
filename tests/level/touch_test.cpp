/*
 * Plays scripted fingers against a running level and checks what the view, the joystick and the
 * hero's selection make of them. Fingers move in screen pixels while the level is laid out in
 * world units, and the camera converts between the two. The view can glide on after a finger
 * lifts, so results depend on the time run between touches as well as on the touches.
 */
#include "engine/base/clock.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "level/building/building_menu_ui.h"
#include "level/hud/level_manager_ui.h"
#include "level/input/touch_movement.h"
#include "level/scenery/level_outline_creator.h"
#include "support/level_fixture.h"

namespace bk {
namespace {

class TouchTest : public LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    StartLevel();
  }

  static Camera& View() { return *Camera::Main(); }
  void TapWorld(Vec2 point) { hands.Tap(View().WorldToScreen(point)); }

  static constexpr Vec2 kOpenScreen{760, 260};
};

TEST_F(TouchTest, TheGroundStaysUnderTheFirstFingerOnceItHasMovedFarEnough) {
  const Vec2 start = View().Position();
  const Vec2 grabbed = View().ScreenToWorld(kOpenScreen);
  hands.Down(1, kOpenScreen);
  // Five pixels are too few to start a drag, and the second finger's 200 must not count in their
  // place.
  hands.Move(1, kOpenScreen + Vec2(5, 0));
  hands.Down(2, {500, 300});
  hands.Move(2, {300, 300});
  EXPECT_EQ(View().Position(), start);

  // The world point first seen at (760, 260) now has to show at (560, 320), so the first five
  // pixels are made up for too.
  hands.Move(1, kOpenScreen + Vec2(-200, 60));
  EXPECT_LT(Distance(View().ScreenToWorld(kOpenScreen + Vec2(-200, 60)), grabbed), 1e-3F);

  RunFor(1);
  const Vec2 held = View().Position();
  hands.Up(1);
  RunFor(0.5);
  EXPECT_EQ(View().Position(), held) << "a finger that had come to rest flung the view";
}

TEST_F(TouchTest, AFlungViewGlidesUntilAPauseAndStaysInsideTheOutline) {
  hands.Drag(kOpenScreen, kOpenScreen - Vec2(150, 0), 10);
  const float released = View().Position().x;
  RunFor(0.2);
  const float gliding = View().Position().x;
  EXPECT_GT(gliding, released + 1);

  // Two frames at scale 0 end the glide for good: half a second after time resumes, the view
  // hasn't moved on.
  Time::SetScale(0);
  Frames(2);
  Time::SetScale(1);
  RunFor(0.5);
  EXPECT_EQ(View().Position().x, gliding);

  for (int i = 0; i < 8; ++i) hands.Drag(kOpenScreen, kOpenScreen - Vec2(400, 100), 4);
  EXPECT_LT(Distance(View().View().max, World::FindFirst<LevelOutlineCreator>()->Outline().max), 1e-3F);
}

TEST_F(TouchTest, ADragInAFrameWithoutTimeLeavesTheGlideSound) {
  hands.Down(1, kOpenScreen);
  for (int step = 1; step <= 5; ++step) hands.Move(1, kOpenScreen - Vec2(20 * step, 0));
  // Pushed straight to the input so that the frame handling it can last 0 seconds. A speed got by
  // dividing by that time would be unbounded, hence an upper limit on the glide as well as a lower
  // one.
  Input::Instance().Push(platform::FingerEvent{platform::FingerEvent::Phase::Move, 1, kOpenScreen - Vec2(120, 0)});
  Frames(1, 0);
  hands.Up(1);
  const float released = View().Position().x;
  RunFor(0.2);
  EXPECT_GT(View().Position().x, released + 0.5F);
  EXPECT_LT(View().Position().x, released + 5);
}

TEST_F(TouchTest, TheJoystickTakesOneFingerOnTheLeftAtNight) {
  const TouchMovement& stick = *World::FindFirst<TouchMovement>();
  const auto pull = [&](Vec2 from, Vec2 by) {
    hands.Down(1, from);
    hands.Move(1, from + by);
    // Read before the finger lifts, since lifting sets the stick back to zero.
    const Vec2 amount = stick.MovementAmount();
    hands.Up(1);
    return amount;
  };
  EXPECT_EQ(pull({300, 300}, {0, 5}), Vec2(0));
  StartNight();
  const RectTransform& rect = World::FindFirst<FloatingJoystick>()->Get<RectTransform>();
  const float radius = rect.Size().x / 2 * Canvas::ScreenScale();
  EXPECT_EQ(pull(kOpenScreen, {0, radius}), Vec2(0));
  // The pull is measured in radii and capped at 1: half a radius gives 0.5, two radii to the left
  // give -1.
  EXPECT_EQ(pull({300, 300}, {0, radius / 2}), Vec2(0, 0.5F));
  EXPECT_EQ(pull({300, 300}, {-2 * radius, 0}), Vec2(-1, 0));
  EXPECT_EQ(stick.MovementAmount(), Vec2(0));

  hands.Down(1, {10, 10});
  EXPECT_EQ(rect.Position(), Vec2(radius + 25));
  hands.Move(1, {400, 10});
  // The finger is still down when the night ends, so the stick has to reset without waiting for it
  // to lift.
  WinNight();
  EXPECT_EQ(stick.MovementAmount(), Vec2(0));
  EXPECT_FALSE(rect.GetEntity().IsActive());
}

TEST_F(TouchTest, TapsPickAUnitAndSendItToOpenGroundOnly) {
  const Vec2 home = Hero().Position();
  const auto tapHero = [this] { TapWorld(Hero().Position() + Vec2(0, 0.5F)); };
  tapHero();
  EXPECT_EQ(Level().CurrentSelectedUnit(), &Hero());
  tapHero();
  EXPECT_EQ(Level().CurrentSelectedUnit(), nullptr);

  for (const Vec2 blocked : {Vec2(-5, 6.5F), Spot("tower").Position() + Vec2(0, 1)}) {
    tapHero();
    TapWorld(blocked);
    EXPECT_EQ(Level().CurrentSelectedUnit(), nullptr);
    EXPECT_EQ(Hero().Position(), home);
  }
  const Entity& menu = LevelManagerUI::Instance().BuildingMenu().GetEntity();
  EXPECT_TRUE(menu.IsActive());
  RunFor(0.5);
  hands.Tap({1100, 300});
  EXPECT_FALSE(menu.IsActive());

  tapHero();
  TapWorld({2, -4});
  EXPECT_LT(Distance(Hero().Position(), {2, -4}), 0.01F);
}

}  // namespace
}  // namespace bk
