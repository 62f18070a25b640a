/*
 * Runs the power's two timers in turn and raises an event at each change, which is how the button
 * learns of it. Activate starts the active timer, or goes straight to the cooldown for a kind
 * without active time. OnFrame drains both only while a wave is in progress, and a won night
 * clears them.
 */
#include "powers/specials/special_attack.h"

#include "combat/health/health_system.h"
#include "engine/base/clock.h"
#include "engine/content/register.h"
#include "engine/ui/image.h"
#include "level/hud/level_manager_ui.h"
#include "level/waves/wave_manager.h"
#include "powers/specials/special_attack_ui.h"

namespace bk {
namespace {

/// Whether a running countdown ends in this frame.
bool RunsOut(float& remaining) {
  // A timer at zero or below counts as stopped, so the end is reported once: 0.01 left and a frame
  // of 0.02 give true, and the next frame stops here.
  if (remaining <= 0) return false;
  remaining -= Time::Delta();
  return remaining <= 0;
}

}  // namespace

REGISTER_TYPE(SpecialAttack)

void SpecialAttack::Activate() {
  _activeTimeRemaining = ActiveTime();
  OnSpecialAttackActivated.Raise();
  if (!HasActiveTime()) StartCooldown();
}

void SpecialAttack::FinishCooldown() {
  _cooldownTimeRemaining = 0;
  OnCooldownFinished.Raise();
}

void SpecialAttack::OnFirstFrame() {
  WaveManager::Instance().OnWaveWon.Subscribe(this, &SpecialAttack::ResetForNextNight);
}

void SpecialAttack::OnFrame() {
  if (!WaveManager::Instance().WaveInProgress()) return;
  if (RunsOut(_activeTimeRemaining)) {
    OnActivePhaseEnded();
    StartCooldown();
  }
  if (RunsOut(_cooldownTimeRemaining)) OnCooldownFinished.Raise();
}

void SpecialAttack::StartCooldown() {
  _cooldownTimeRemaining = CooldownTime();
  OnCooldownStarted.Raise();
}

void SpecialAttack::ResetForNextNight() {
  // This has to come before the timers are cleared, since IsActive reads one of them.
  if (IsActive()) OnActivePhaseEnded();
  OnNightWon();
  _activeTimeRemaining = _cooldownTimeRemaining = 0;
}

void SpecialAttack::Smite(HealthSystem& target, float damage, const Template<>& effect) {
  target.TakeDamage(MakeHit(damage), nullptr);
  effect.SpawnAt(target.Position() + kJustInFront);
}

void SpecialAttack::ShowOnButton(Picture icon) {
  LevelManagerUI::Instance().GetSpecialAttackUI().SpecialAttackIconImage().SetSprite(icon);
}

}  // namespace bk
