/*
 * In each frame the weapon first mirrors its enemy's frozen state, then rests if there is no
 * fight, and otherwise aims and swings once per swing length.
 */
#include "combat/enemies/enemy_weapon.h"

#include "combat/effects/material_handler.h"
#include "combat/enemies/enemy.h"
#include "engine/animation/animator.h"
#include "engine/base/clock.h"
#include "engine/content/register.h"

namespace bk {

REGISTER_TYPE(EnemyWeapon)

void EnemyWeapon::OnCreate() {
  HeldWeapon::OnCreate();
  _enemy = FindInParents<Enemy>();
  _materialHandler = Get<MaterialHandler>();
}

void EnemyWeapon::OnFrame() {
  if (_isFrozen != _enemy->IsFrozen()) {
    _isFrozen = !_isFrozen;
    GetAnimator().SetEnabled(!_isFrozen);
    _materialHandler->Freeze(_isFrozen);
  }
  if (_isFrozen) return;

  if (!_enemy->IsFighting()) {
    // Cleared so that the next fight opens with a swing at once.
    _attackAnimationTimeRemaining = 0;
    Rest("Move");
    return;
  }

  AimAt(*_enemy->CurrentTarget());
  if (_attackAnimationTimeRemaining <= 0) {
    // Added, not assigned, to carry the overshoot on: at -0.02, a swing of 1 second starts from
    // 0.98.
    _attackAnimationTimeRemaining += _enemy->SwingLength();
    Swing();
  }
  _attackAnimationTimeRemaining -= Time::Delta();
}

}  // namespace bk
