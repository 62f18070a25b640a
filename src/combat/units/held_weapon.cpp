/*
 * Turns, flips and animates a weapon through its parent, the holder. Swing picks its clip by the
 * holder's angle, so AimAt must come first; Rest undoes the aim. The clip's hit event goes on to
 * the owning unit.
 */
#include "combat/units/held_weapon.h"

#include "combat/units/unit.h"
#include "core/utilities/my_utilities.h"
#include "engine/animation/animator.h"
#include "engine/content/register.h"
#include "engine/render/sprite.h"

namespace bk {

REGISTER_TYPE(HeldWeapon, OnAttack)

void HeldWeapon::OnAttack() { _owner->OnAttack(); }

void HeldWeapon::OnCreate() {
  _owner = FindInParents<Unit>();
  _animator = Get<Animator>();
  _sprite = Get<Sprite>();
}

void HeldWeapon::AimAt(const HealthSystem& target) {
  Entity& holder = *GetEntity().Parent();
  const Vec2 towards = target.AimPoint() - holder.Position();
  holder.SetRotation(Rotation(AngleOf(towards)));
  _sprite->SetFlipY(towards.x < 0);
  _isAiming = true;
}

void HeldWeapon::Swing() {
  const float aim = GetEntity().Parent()->GetRotation().Degrees();
  const std::string_view clip = _hasAttack2 && aim >= 225 && aim <= 315 ? "Attack2" : "Attack";
  // Stretches the clip to the owner's swing: a clip of 0.5 s for a swing of 1 s plays at half
  // speed.
  _animator->SetSpeed(MyUtilities::GetAnimationLength(clip, *_animator) / _owner->SwingLength());
  _animator->Play(clip);
}

void HeldWeapon::Rest(std::string_view state) {
  // The holder is reset once, on the first rest after aiming.
  if (std::exchange(_isAiming, false)) {
    GetEntity().Parent()->SetLocalRotation({});
    _sprite->SetFlipY(false);
    _animator->SetSpeed(1);
  }
  _animator->Play(state);
}

}  // namespace bk
