/*
 * Starts a healing loop when the hero moves during a wave, and stops it when he halts or the wave
 * ends.
 */
#include "powers/abilities/hero/heal_while_moving_ability.h"

#include "combat/effects/text_move_up_canvas_ui.h"
#include "engine/content/register.h"
#include "level/waves/wave_manager.h"
#include "powers/shared/hero_amounts.h"

namespace bk {

REGISTER_TYPE(HealWhileMovingAbility)

Placeholders HealWhileMovingAbility::GetPlaceholders() const {
  return {{"healPct", _healMultiplier, kAsPct},
          {"interval", _healInterval},
          {"moveSpeedPct", _moveSpeedMultiplier, kAsPct}};
}

void HealWhileMovingAbility::SetUp() {
  // Without the fallback of 1, a tier that locks the bonus would multiply his speed by 0.
  TheHero().SetMoveSpeed(TheHero().MoveSpeed() * Current(_moveSpeedMultiplier, 1.0F));
}

void HealWhileMovingAbility::OnFrame() {
  if (!IsUnlocked(_healMultiplier) || !WaveManager::Instance().WaveInProgress() || !TheHero().IsMoving()) {
    // Stopping drops the wait so far: with an interval of 3 seconds, a ride of 2 heals nothing.
    _healing.Stop();
  } else if (!_healing.IsRunning()) {
    _healing = Run(KeepHealing());
  }
}

Sequence HealWhileMovingAbility::KeepHealing() const {
  while (true) {
    co_await Seconds(Current(_healInterval));
    if (TheHero().IsGhost() || HeroHealth().IsFull()) continue;
    HealWithPopup(HeroHealth(), MaxHealthShare(Current(_healMultiplier)), _textEffectPrefab);
  }
}

}  // namespace bk
