#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace bk {

class Animator;
class HealthSystem;
class Sprite;
class Unit;

/// A weapon in a unit's hand. Its parent is the holder, which turns towards the target; its own clips do the swinging,
/// at the pace of its owner's "Attack" clip, so one set of clips serves fast and slow units alike.
class HeldWeapon : public Component {
 public:
  /// The event at the hit frame of its animation.
  void OnAttack();

 protected:
  void OnCreate() override;

  Animator& GetAnimator() const { return *_animator; }
  void AimAt(const HealthSystem& target);
  /// Starts the swing that suits its aim, or goes on with it.
  void Swing();
  void Rest(std::string_view state);

 private:
  /// Whether it has a second swing, for what is below it.
  bool _hasAttack2 = false;

  Ref<Unit> _owner;
  Ref<Animator> _animator;
  Ref<Sprite> _sprite;
  bool _isAiming = false;

  AUTHORED(HeldWeapon, Component, _hasAttack2)
};

}  // namespace bk
