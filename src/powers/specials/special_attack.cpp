#include "powers/specials/special_attack.h"

#include "engine/base/clock.h"
#include "engine/content/register.h"
#include "level/waves/wave_manager.h"

namespace bk {
namespace {

/// Whether a running countdown ends in this frame.
bool RunsOut(float& remaining) {
  if (remaining <= 0) return false;
  remaining -= Time::Delta();
  return remaining <= 0;
}

}  // namespace

REGISTER_TYPE(SpecialAttack)

void SpecialAttack::Activate() {
  if (HasActiveTime()) {
    _activeTimeRemaining = _activeTime;
  } else {
    _cooldownTimeRemaining = _cooldownTime;
  }
  OnSpecialAttackActivated.Raise();
  if (!HasActiveTime()) OnCooldownStarted.Raise();
}

void SpecialAttack::FinishCooldown() {
  _cooldownTimeRemaining = 0;
  OnCooldownFinished.Raise();
}

void SpecialAttack::OnFrame() {
  if (!WaveManager::Instance().WaveInProgress()) return;
  if (RunsOut(_activeTimeRemaining)) {
    _cooldownTimeRemaining = _cooldownTime;
    OnCooldownStarted.Raise();
  }
  if (RunsOut(_cooldownTimeRemaining)) OnCooldownFinished.Raise();
}

}  // namespace bk
