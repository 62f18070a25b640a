/*
 * Registers tweens with `Tweens` and sets their options. A `Tween` is a handle to a state kept
 * there: each option call writes to that state and returns the handle again, so calls can be
 * chained. The functions at the end build tweens for an entity's position and scale.
 */
#include "engine/animation/tween.h"

#include "engine/animation/tweens.h"
#include "engine/base/clock.h"

namespace bk {

Tween::Tween(const Object& target, float seconds, std::function<void(float)> apply) : _state(Tweens::Instance().Add()) {
  _state->target = target;
  // The target is the owner too, until `OwnedBy` names another.
  _state->owner = target;
  _state->apply = std::move(apply);
  _state->madeAt = Time::Now();
  _state->seconds = seconds;
}

Tween Tween::WithEase(Ease ease) const {
  _state->ease = ease;
  return *this;
}

Tween Tween::After(float delaySeconds) const {
  _state->delay = delaySeconds;
  return *this;
}

Tween Tween::InRealTime() const {
  _state->realTime = true;
  // Taken anew, because the constructor read the game clock and the two clocks drift apart when
  // the game is paused.
  _state->madeAt = Time::RealNow();
  return *this;
}

Tween Tween::Looping(Loop loop) const {
  _state->loop = loop;
  return *this;
}

Tween Tween::OwnedBy(const Object& owner) const {
  _state->owner = owner;
  return *this;
}

Tween Tween::OnComplete(std::function<void()> call) const {
  _state->onComplete = std::move(call);
  return *this;
}

bool Tween::IsRunning() const { return _state && _state->IsRunning(); }

void Tween::Kill() const {
  // Only marks the state as over. A handle without a state is let through, such as a member that
  // was never assigned a tween.
  if (_state) _state->over = true;
}

Tween::Completion Tween::operator co_await() const { return Completion(*this); }

Tween TweenPosition(Entity& entity, Vec2 to, float seconds) {
  return TweenProperty(entity, &Entity::Position, &Entity::SetPosition, to, seconds);
}

Tween TweenLocalPosition(Entity& entity, Vec2 to, float seconds) {
  return TweenProperty(entity, &Entity::LocalPosition, &Entity::SetLocalPosition, to, seconds);
}

Tween TweenScale(Entity& entity, Vec2 to, float seconds) {
  const auto set = [](Entity& target, Vec2 scale) { target.SetLocalScale(scale); };
  return TweenProperty(entity, &Entity::LocalScale, set, to, seconds);
}

}  // namespace bk
