/*
 * Moves objects by their local transform: one component tweens the scale at each enabling, the
 * other adds a drift and a turn every frame.
 */
#include "core/widgets/ui_motion.h"

#include "engine/base/clock.h"
#include "engine/content/register.h"

namespace bk {

REGISTER_TYPE(PopInUI)
REGISTER_TYPE(IdleMotionUI)

void PopInUI::OnEnable() {
  _restingScale = GetEntity().LocalScale();
  GetEntity().SetLocalScale(_restingScale * _from);
  _tween = TweenScale(GetEntity(), _restingScale, _duration).WithEase(Ease::OutBack).InRealTime();
}

void PopInUI::OnDisable() {
  _tween.Kill();
  // Restores the size even in mid-tween, or the next `OnEnable` would take a half-grown scale for
  // the resting one.
  GetEntity().SetLocalScale(_restingScale);
}

void IdleMotionUI::OnFrame() {
  Entity& entity = GetEntity();
  _elapsed = std::fmod(_elapsed + Time::RealDelta(), _period);
  // It moves by the difference, so that the layout may move it as well.
  const Vec2 offset = _drift * DirectionOf(360 * _elapsed / _period).y;
  entity.SetLocalPosition(entity.LocalPosition() + offset - std::exchange(_offset, offset));
  entity.SetLocalRotation(entity.LocalRotation() * Rotation(_degreesPerSecond * Time::RealDelta()));
}

}  // namespace bk
