#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/utilities/date_time.h"
#include "engine/base/math.h"
#include "engine/scene/layers.h"
#include "engine/scene/sequence.h"
#include "engine/text/localized_string.h"

namespace bk {

class Animator;
class Camera;
class Entity;

/// Small stateless functions that every part of the game uses.
class MyUtilities {
 public:
  MyUtilities() = delete;

  /// Logs an error and gives empty text when no entry is named.
  static std::string GetLocalizedStringSafe(const LocalizedString& text, const TextArguments& arguments = {});

  // Percentages are numbers such as 25 for 25 %.

  static float ConvertPctToMultiplier(float pct) { return 1 + pct / 100; }
  static float ConvertMultiplierToPct(float multiplier) { return multiplier * 100; }
  /// Logs an error and gives -1 for a multiplier that is no increase.
  static float ConvertMultiplierToIncreasedByPct(float multiplier);
  static bool ChanceSuccess(float chancePct);

  // The world.

  /// In degrees, in (-180, 180].
  static float GetAngleToTarget(Vec2 start, Vec2 target) { return AngleOf(target - start); }
  static Vec2 GetRandomPositionInsideSquare(Vec2 origin, Vec2 size);
  /// A random point at this distance that a unit can stand on; none when every try missed.
  static std::optional<Vec2> TryGetSpawnPositionCircleEdgeOnWalkableNode(Vec2 origin, float radius, int tries);
  static bool Contains(LayerMask mask, int layer) { return mask.Contains(layer); }
  static void SetLayerRecursively(Entity& entity, int layer);

  /// In seconds. Logs an error and gives 0 when the animator has no such clip.
  static float GetAnimationLength(std::string_view clipName, const Animator& animator);
  static std::string GetPlayingAnimationName(const Animator& animator);

  // The screen.

  /// Whether the screen is as near to square as a tablet's.
  static bool IsIpadAspect();
  static Vec2 ScreenSizeToWorldSpace(const Camera& camera);
  static Vec2 GetPointerPosition();
  static LayerMask ScreenSpaceUI();
  /// Whether the interface lies under the primary finger, or under a screen point.
  static bool TouchesScreenSpaceUI() { return TouchesScreenSpaceUI(GetPointerPosition()); }
  static bool TouchesScreenSpaceUI(Vec2 screenPoint);
  /// Whether this very object lies under the primary finger.
  static bool ClickedOnUI(const Entity& entity);

  // Waiting times go by a server's clock, which the player can't set.

  /// Asks the server, and calls back with its time or, on any failure, with none. The caller `Run`s it.
  static Sequence GetServerUtcTime(std::function<void(std::optional<DateTime>)> callback);
  /// Negative once the interval has passed.
  static TimeSpan GetTimeLeft(DateTime start, double intervalHours, DateTime serverTime);
  /// Such as "2d 5h" or "3h 45m"; never less than "1m".
  static std::string GetDisplayTimeLeft(TimeSpan timeLeft);
};

}  // namespace bk
