/*
 * Helpers without state of their own, for text, random draws, screen and pointer tests, and time.
 * Several of them log an error and return a fallback instead of failing, so callers must expect an
 * empty string, -1 or 0. For timers, GetServerUtcTime fetches the time, GetTimeLeft compares it
 * with a start, and GetDisplayTimeLeft makes the result readable.
 */
#include "core/utilities/my_utilities.h"

#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/navigation/nav_grid.h"
#include "engine/render/camera.h"
#include "engine/scene/web_wait.h"
#include "engine/ui/canvases.h"
#include "platform/log.h"
#include "platform/platform.h"

namespace bk {

std::string MyUtilities::GetLocalizedStringSafe(const LocalizedString& text, const TextArguments& arguments) {
  if (!text.IsEmpty()) return text.Resolve(arguments);
  Log::Error("LocalizedString is null or missing reference!");
  return {};
}

// A multiplier of 1.25 gives 25. As a real increase is above 0, -1 can't be mistaken for one.
float MyUtilities::ConvertMultiplierToIncreasedByPct(float multiplier) {
  if (multiplier > 1) return (multiplier - 1) * 100;
  Log::Error("Multiplier is 1 or less");
  return -1;
}

// The strict comparison makes a chance of 0 fail even when 0 is drawn.
bool MyUtilities::ChanceSuccess(float chancePct) { return Random::Range(0, 100) < chancePct; }

Vec2 MyUtilities::GetRandomPositionInsideSquare(Vec2 origin, Vec2 size) {
  // Braces fix the order of the two draws.
  return origin + size * Vec2{Random::Range(-0.5F, 0.5F), Random::Range(-0.5F, 0.5F)};
}

std::optional<Vec2> MyUtilities::TryGetSpawnPositionCircleEdgeOnWalkableNode(Vec2 origin, float radius, int tries) {
  NavGrid* grid = NavGrid::TryInstance();
  for (int i = 0; grid && i < tries; ++i) {
    // Normalizing moves the random point from inside the circle onto its edge.
    const Vec2 candidate = origin + Normalized(Random::InsideUnitCircle()) * radius;
    if (grid->NearestNode(candidate).walkable) return candidate;
  }
  // Also reached when there is no grid, so the caller needs a plan for having no position.
  return std::nullopt;
}

void MyUtilities::SetLayerRecursively(Entity& entity, int layer) {
  entity.ForEachInTree([layer](Entity& each) { each.SetLayer(layer); });
}

float MyUtilities::GetAnimationLength(std::string_view clipName, const Animator& animator) {
  if (const auto length = animator.ClipLength(clipName)) return *length;
  Log::Info("{}", clipName);
  Log::Error("animation clip not found");
  return 0;
}

std::string MyUtilities::GetPlayingAnimationName(const Animator& animator) {
  return std::string(animator.CurrentState());
}

bool MyUtilities::IsIpadAspect() {
  constexpr float kWidestTablet = 1.51F;
  // A 3:2 screen, at 1.5, still counts; 16:9, at about 1.78, doesn't.
  return Screen::Aspect() <= kWidestTablet;
}

Vec2 MyUtilities::ScreenSizeToWorldSpace(const Camera& camera) { return camera.ViewSize(); }

Vec2 MyUtilities::GetPointerPosition() { return Input::PrimaryPosition(); }

LayerMask MyUtilities::ScreenSpaceUI() { return LayerMask::Named("UI"); }

bool MyUtilities::TouchesScreenSpaceUI(Vec2 screenPoint) {
  return std::ranges::any_of(Canvases::Raycast(screenPoint),
                             [mask = ScreenSpaceUI()](const Entity* hit) { return Contains(mask, hit->Layer()); });
}

bool MyUtilities::ClickedOnUI(const Entity& entity) {
  // Compares identity, so the entity itself must be among the hits, though not necessarily the
  // first.
  return std::ranges::count(Canvases::Raycast(GetPointerPosition()), &entity) > 0;
}

// The callback runs only after the reply has come. It is taken by value so that it survives the
// wait.
Sequence MyUtilities::GetServerUtcTime(std::function<void(std::optional<DateTime>)> callback) {
  auto& platform = platform::Platform::Current();
  const platform::WebResponse response = co_await Reply(platform.Web().Head(platform.GetSettings().serverClockAddress));
  // A failed request and an unreadable date look the same to the callback: no time.
  callback(response.succeeded ? ParseHttpDate(response.Header("Date")) : std::nullopt);
}

TimeSpan MyUtilities::GetTimeLeft(DateTime start, double intervalHours, DateTime serverTime) {
  // Negative once the interval has passed. A start at 10:00 with 4 hours leaves 30 minutes at
  // 13:30.
  return start + SpanOfSeconds(intervalHours * 3600) - serverTime;
}

std::string MyUtilities::GetDisplayTimeLeft(TimeSpan timeLeft) {
  // Part minutes are dropped, but the last minute and an elapsed time both show as "1m", never as
  // "0m".
  const std::int64_t allMinutes = std::max<std::int64_t>(timeLeft / std::chrono::minutes(1), 1);
  const std::int64_t days = allMinutes / 60 / 24;
  const std::int64_t hours = allMinutes / 60 % 24;
  const std::int64_t minutes = allMinutes % 60;
  if (days >= 1) return hours >= 2 ? fmt::format("{}d {}h", days, hours) : fmt::format("{}d {}m", days, minutes);
  // A single leftover minute is left out: 61 minutes give "1h" and 62 give "1h 2m".
  if (hours >= 1) return minutes >= 2 ? fmt::format("{}h {}m", hours, minutes) : fmt::format("{}h", hours);
  return fmt::format("{}m", minutes);
}

}  // namespace bk
