#pragma once

#include "combat/units/held_weapon.h"

namespace bk {

class Enemy;
class MaterialHandler;

/// Swings for as long as its enemy is fighting, and freezes with it.
class EnemyWeapon final : public HeldWeapon {
  void OnCreate() override;
  void OnFrame() override;

  Ref<Enemy> _enemy;
  Ref<MaterialHandler> _materialHandler;
  float _attackAnimationTimeRemaining = 0;
  bool _isFrozen = false;

  AUTHORED(EnemyWeapon, HeldWeapon)
};

}  // namespace bk
