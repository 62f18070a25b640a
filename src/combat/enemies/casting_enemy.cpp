/*
 * While it swings or casts, a timer set by the state change replaces the base's choice in every
 * frame; other states follow the base.
 */
#include "combat/enemies/casting_enemy.h"

#include "core/utilities/my_utilities.h"
#include "engine/animation/animator.h"
#include "engine/base/clock.h"
#include "engine/content/register.h"

namespace bk {

REGISTER_TYPE(CastingEnemy)

void CastingEnemy::Act() {
  if (CurrentState() != State::AttackTarget && CurrentState() != State::Cast) {
    Enemy::Act();
    return;
  }

  // The spot was noted as the swing began, since the target may be gone by now.
  if (CurrentState() == State::AttackTarget) Face(_attackPosition);
  _busyTimeRemaining -= Time::Delta();
  // Called even for an unchanged state, which starts the next swing.
  if (_busyTimeRemaining <= 0) ChangeState(ChooseState());
}

Enemy::State CastingEnemy::ChooseState() {
  return Time::HasReached(Time::Now(), _spellReadyAt) && IsSpellOfUse() ? State::Cast : Enemy::ChooseState();
}

void CastingEnemy::ChangeState(State state) {
  Enemy::ChangeState(state);
  if (state == State::AttackTarget) {
    _busyTimeRemaining = SwingLength();
    _attackPosition = CurrentTarget()->Position();
  } else if (state == State::Cast) {
    GetAnimator().PlayFromStart(SpellClip());
    _busyTimeRemaining = MyUtilities::GetAnimationLength(SpellClip(), GetAnimator());
    // Cast at 10 with a clip of 1 second and a cooldown of 5, the next spell is ready at 16.
    _spellReadyAt = Time::Now() + _busyTimeRemaining + SpellCooldown();
  }
}

}  // namespace bk
