/*
 * Plays the part of a player's finger and patience. Waiting runs the game frame by frame at a
 * fixed step, and taps look up a reachable point through Sight before they touch the screen. The
 * tries report failure at once, whereas the calls built on Await repeat a condition until it holds
 * or throw Stuck. Drags of lists and of the view both end in Pull.
 */
#include "common/bot/driver.h"

#include <fmt/format.h>

#include "common/headless_game.h"
#include "common/sight.h"
#include "core/utilities/my_utilities.h"
#include "engine/render/camera.h"
#include "engine/scene/entity.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"

namespace bk::bot {
namespace {

constexpr double kPatienceSeconds = 30;
constexpr double kGlanceSeconds = 0.1;
constexpr FingerId kDraggingFinger = 101;
/// Shorter drags might count as taps.
constexpr float kShortestPull = 40;

bool IsFree(Vec2 screenPoint) {
  return Rect{{0, 0}, Screen::Size()}.Contains(screenPoint) && !MyUtilities::TouchesScreenSpaceUI(screenPoint);
}

}  // namespace

Driver::Driver(HeadlessGame& game) : _game(game), _hands([&game] { game.Frame(kFrame); }) {}

void Driver::Pause(double seconds) {
  // Rounds to whole frames: 0.1 s at 30 frames a second is 3 frames, and less than half a frame is
  // none.
  for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) _game.Frame(kFrame);
}

void Driver::Await(std::string_view what, const std::function<bool()>& condition) {
  // The condition is tested before any time passes, so one that already holds costs nothing. Time
  // that the condition itself spends on taps isn't counted as waited.
  for (double waited = 0; !condition(); waited += kGlanceSeconds) {
    if (waited > kPatienceSeconds) throw Stuck(fmt::format("the bot waited in vain for {}", what));
    Pause(kGlanceSeconds);
  }
}

bool Driver::TryTap(Entity* control) {
  const auto point = control && control->IsActive() ? Sight::Reach(*control) : std::nullopt;
  if (point) _hands.Tap(*point);
  return point.has_value();
}

bool Driver::TryTap(std::string_view name) {
  // Stops at the first control that takes the tap, so several of the same name get one tap between
  // them.
  return std::ranges::any_of(Sight::FindAll(name), [this](Entity* control) { return TryTap(control); });
}

void Driver::Tap(Entity& control) {
  Await(control.Path(), [this, control = Ref<Entity>(control)] { return ScrollAndTap(control); });
}

void Driver::Tap(std::string_view name) {
  // Scrolling comes second, once nothing of that name is within reach. ScrollAndTap copes with the
  // null that a missing control gives.
  Await(name, [&] { return TryTap(name) || ScrollAndTap(Sight::Find(name)); });
}

bool Driver::ScrollAndTap(Entity* control) {
  if (TryTap(control)) return true;
  if (const ScrollView* list = control ? control->FindInParents<ScrollView>() : nullptr) {
    const Rect window = list->Viewport().WorldBounds();
    const Vec2 way = window.Center() - control->Get<RectTransform>().WorldBounds().Center();
    const Vec2 along(list->ScrollsAlong(0), list->ScrollsAlong(1));
    // Masked to the axes that the list scrolls along, and cut to half the window so that a drag
    // from its middle stays inside. A control 900 pixels off in a window of 400 gets a drag of
    // 200, and the next try drags again.
    Pull(window.Center(), glm::clamp(way * along, -window.Size() / 2.0F, window.Size() / 2.0F));
  }
  // False even after a scroll: the waiting caller tries the tap again once the list has moved.
  return false;
}

void Driver::DragView(Vec2 by) {
  const std::vector<Vec2> grips = PointsOver(Rect::Around(Screen::Size() / 2.0F, Screen::Size() * 0.7F));
  if (const auto grip = std::ranges::find_if(grips, IsFree); grip != grips.end()) Pull(*grip, by);
}

void Driver::LookAt(Vec2 place) {
  const Camera& camera = *Camera::Main();
  while (!Rect::Around(camera.Position(), camera.ViewSize() * 0.5F).Contains(place)) {
    const Vec2 before = camera.Position();
    const Vec2 longest = Screen::Size() * 0.35F;
    // The place follows the finger, so the drag runs from where it shows on the screen towards the
    // middle.
    DragView(glm::clamp(Screen::Size() / 2.0F - camera.WorldToScreen(place), -longest, longest));
    // A drag that gains less than half a unit means that the view has stopped at its edge or that
    // no drag was possible. Without this the loop would go on forever for places near the border.
    if (Distance(camera.Position(), place) > Distance(before, place) - 0.5F) return;
  }
}

bool Driver::TapWorld(const std::vector<Vec2>& places) {
  for (const Vec2 place : places) {
    const Vec2 point = Camera::Main()->WorldToScreen(place);
    if (!IsFree(point)) continue;
    _hands.Tap(point);
    return true;
  }
  return false;
}

void Driver::Pull(Vec2 from, Vec2 by) {
  if (Length(by) < kShortestPull) return;
  constexpr int kMovingFrames = 6;
  constexpr int kRestingFrames = 10;
  _hands.Down(kDraggingFinger, from);
  for (int frame = 1; frame <= kMovingFrames + kRestingFrames; ++frame) {
    // Frame 3 is halfway and frame 6 at the end; the clamp holds the finger there for the
    // remaining ten.
    _hands.Move(kDraggingFinger, from + by * Clamp01(static_cast<float>(frame) / kMovingFrames));
  }
  _hands.Up(kDraggingFinger);
}

std::vector<Vec2> PointsOver(const Rect& area) {
  std::vector<Vec2> points;
  // Offsets are shares of the area's size: one 100 wide gets points at 0, 40 and -40 from its
  // middle, nine points in all. Callers take the first that is free, so the order is a preference.
  for (const float y : {0.0F, 0.4F, -0.4F}) {
    for (const float x : {0.0F, 0.4F, -0.4F}) points.push_back(area.Center() + area.Size() * Vec2(x, y));
  }
  return points;
}

}  // namespace bk::bot
