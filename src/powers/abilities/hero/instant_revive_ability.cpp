/*
 * Raises the hero after a fall while the night's count lasts, then shields him for a time. A fall
 * starts `Revive`, which waits out the frame, raises him and starts the timer; `OnFrame` drives
 * that timer, and its end lifts the shield. Winning the wave resets the count and cuts a running
 * shield short.
 */
#include "powers/abilities/hero/instant_revive_ability.h"

#include "combat/effects/healthbar_ui.h"
#include "combat/effects/invulnerability_effect.h"
#include "engine/base/clock.h"
#include "engine/content/register.h"
#include "level/waves/wave_manager.h"
#include "powers/shared/hero_amounts.h"
#include "powers/shared/night_hooks.h"

namespace bk {
namespace {

constexpr Vec2 kAboveBar{0, 0.4F};

}  // namespace

REGISTER_TYPE(InstantReviveAbility)

Placeholders InstantReviveAbility::GetPlaceholders() const {
  return {{"reviveHealthPct", _reviveHealthMultiplier, kAsPct},
          {"reviveAmount", _reviveAmount},
          {"invulSeconds", _invulnerabilitySeconds}};
}

void InstantReviveAbility::SetUp() {
  HookEachNight(this, HeroHealth().OnHealthDepleted, [this] {
    // With an amount of 1, the first fall finds 0 and revives him; the second finds 1 and leaves
    // him fallen.
    if (_waveReviveCount >= Current(_reviveAmount)) return;
    ++_waveReviveCount;
    Run(Revive());
  });
  WaveManager::Instance().OnWaveWon.Subscribe(this, &InstantReviveAbility::EndNight);
  _invulnerabilityTimer.OnFinished.Subscribe(this, &InstantReviveAbility::EndProtection);
}

void InstantReviveAbility::OnFrame() { _invulnerabilityTimer.Tick(Time::Delta()); }

Sequence InstantReviveAbility::Revive() {
  // All who listen for his fall get to see him fallen.
  co_await EndOfFrame();
  Player& hero = TheHero();
  // A dawn in the same frame has raised him already.
  if (!hero.IsGhost()) co_return;
  hero.BecomeNotGhost(MaxHealthShare(Current(_reviveHealthMultiplier)));
  if (Current(_invulnerabilitySeconds) > 0) Protect();
  _reviveTextEffectPrefab.Spawn(
      {&hero.GetEntity(), hero.FindInChildren<HealthbarUI>()->Position() + kAboveBar, Rotation()});
}

void InstantReviveAbility::Protect() {
  _invulnerabilityTimer.Start(Current(_invulnerabilitySeconds));
  // Each source added here must be removed once, which `EndProtection` does.
  HeroHealth().AddInvulnerabilitySource();
  TheHero().GetInvulnerabilityEffect().StartEffect(TheHero().Materials());
}

void InstantReviveAbility::EndProtection() {
  HeroHealth().RemoveInvulnerabilitySource();
  // Another source may still protect him, and then the effect has to stay.
  if (!HeroHealth().IsInvulnerable()) TheHero().GetInvulnerabilityEffect().StopEffect();
}

void InstantReviveAbility::EndNight() {
  _waveReviveCount = 0;
  // Once the timer has finished, `EndProtection` has already run, and a second call would remove a
  // source too many.
  if (_invulnerabilityTimer.IsFinished()) return;
  _invulnerabilityTimer.Stop();
  EndProtection();
}

}  // namespace bk
