/*
 * Strikes once on the press and then again whenever the interval timer runs out during the active
 * phase. Each strike picks one random target in a box around the hero's current position, so the
 * storm moves along with him.
 */
#include "powers/specials/thunderbolt_special_attack.h"

#include "combat/hero/player.h"
#include "core/utilities/my_utilities.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/content/register.h"
#include "engine/physics/physics.h"
#include "level/waves/wave_manager.h"
#include "powers/shared/hero_amounts.h"

namespace bk {
namespace {

constexpr Vec2 kStormSize{20, 10};

}  // namespace

REGISTER_TYPE(ThunderboltSpecialAttack)

Placeholders ThunderboltSpecialAttack::GetPlaceholders() const {
  return {{"duration", _activeTime}, {"cooldown", _cooldownTime}, {"damagePct", _damageFromRangedMultiplier, kAsPct}};
}

void ThunderboltSpecialAttack::Activate() {
  SpecialAttack::Activate();
  Strike();
}

void ThunderboltSpecialAttack::OnFrame() {
  // The base goes first because it drains the active timer: a phase that ends in this frame gets
  // no further strike.
  SpecialAttack::OnFrame();
  // The last night leaves the phase unfinished, and the storm mustn't rage on behind the victory menu.
  if (!IsActive() || !WaveManager::Instance().WaveInProgress()) return;
  _spawnIntervalTimer.Tick(Time::Delta());
  if (_spawnIntervalTimer.IsFinished()) Strike();
}

void ThunderboltSpecialAttack::Strike() {
  // Restarting here rather than in OnFrame gives the strike of the press a full interval after it
  // too.
  _spawnIntervalTimer.Start(_spawnInterval);
  const Vec2 hero = TheHero().Position();
  const auto targets = HealthsOf(Physics::OverlapBox(hero, kStormSize, _targetLayerMask));
  if (targets.empty()) {
    // With no target the bolt still falls, at a random spot and without damage.
    _thunderboltEffect.SpawnAt(MyUtilities::GetRandomPositionInsideSquare(hero, kStormSize));
  } else {
    Smite(*Random::Pick(targets), RangedDamageShare(Current(_damageFromRangedMultiplier)), _thunderboltEffect);
  }
}

}  // namespace bk
