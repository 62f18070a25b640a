/*
 * Ties a held weapon to its troop's swing timer: each start of the timer aims and swings, and the
 * frames between follow the target.
 */
#include "combat/troops/player_unit_weapon.h"

#include "combat/troops/player_unit.h"
#include "engine/animation/animator.h"
#include "engine/content/register.h"

namespace bk {

REGISTER_TYPE(PlayerUnitWeapon)

void PlayerUnitWeapon::OnFirstFrame() {
  _playerUnit = FindInParents<PlayerUnit>();
  _playerUnit->FinishAttackAnimationTimer().OnStarted.Subscribe(this, [this] {
    AimAt(*_playerUnit->CurrentTarget());
    Swing();
  });
}

void PlayerUnitWeapon::OnFrame() {
  // Both must hold, or the weapon would drop to rest between two swings at an enemy still in
  // reach.
  if (_playerUnit->FinishAttackAnimationTimer().IsFinished() && !_playerUnit->HasTargetInRange()) {
    Rest(_playerUnit->GetAnimator().CurrentState() == "Move" ? "Move" : "Idle");
  } else if (const HealthSystem* target = _playerUnit->CurrentTarget()) {
    AimAt(*target);
  }
}

}  // namespace bk
