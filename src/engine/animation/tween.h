#pragma once

#include <functional>
#include <optional>
#include <type_traits>

#include "engine/animation/ease.h"
#include "engine/scene/entity.h"

namespace bk {

struct TweenState;

/// A handle on a value that is being eased over time. It runs from the moment it is made, in game time and with a
/// quadratic ease-out unless told otherwise, and ends when its target or its owner is gone. Hiding doesn't stop it.
///
///     TweenScale(card, 1, 0.2F).WithEase(Ease::OutBack).InRealTime();
///
/// To play tweens one after another, `co_await` each in a sequence; stopping that sequence kills the awaited one.
class Tween {
 public:
  enum class Loop { Once, Restart, Yoyo };

  Tween() = default;
  /// Calls `apply` each frame with the eased progress, which ends on exactly 1.
  Tween(const Object& target, float seconds, std::function<void(float)> apply);

  Tween WithEase(Ease ease) const;
  Tween After(float delaySeconds) const;
  Tween InRealTime() const;
  /// Without end.
  Tween Looping(Loop loop) const;
  Tween OwnedBy(const Object& owner) const;
  /// Not called for a tween that is killed.
  Tween OnComplete(std::function<void()> call) const;

  bool IsRunning() const;
  /// Leaves the value where it is. Harmless on an empty or finished handle.
  void Kill() const;

  class Completion;
  Completion operator co_await() const;

 private:
  Ref<TweenState> _state;
};

class Tween::Completion final : public Wait {
 public:
  explicit Completion(Tween tween) : _tween(tween) {}
  ~Completion() override { _tween.Kill(); }

  bool IsOver() override { return !_tween.IsRunning(); }

 private:
  Tween _tween;
};

/// Eases a property from what it holds when the tween begins (after its delay) to `to`.
///
///     TweenProperty(*_bar, &Image::Fill, &Image::SetFill, 0.95F, _minLoadDuration);
template <class Target, class Get, class Set>
Tween TweenProperty(Target& target, Get get, Set set, std::remove_cvref_t<std::invoke_result_t<Get, Target&>> to,
                    float seconds) {
  return Tween(target, seconds, [&target, get, set, to, from = std::optional<decltype(to)>()](float t) mutable {
    if (!from) from = std::invoke(get, target);
    std::invoke(set, target, *from * (1 - t) + to * t);
  });
}

Tween TweenPosition(Entity& entity, Vec2 to, float seconds);
Tween TweenLocalPosition(Entity& entity, Vec2 to, float seconds);
Tween TweenScale(Entity& entity, Vec2 to, float seconds);
inline Tween TweenScale(Entity& entity, float to, float seconds) { return TweenScale(entity, Vec2(to), seconds); }

/// For anything with an `Alpha` property: sprites, images, texts and canvas groups.
template <class Target>
Tween TweenAlpha(Target& target, float to, float seconds) {
  return TweenProperty(target, &Target::Alpha, &Target::SetAlpha, to, seconds);
}

}  // namespace bk
