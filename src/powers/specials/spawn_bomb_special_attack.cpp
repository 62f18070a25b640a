/*
 * Works in two presses, told apart by whether _spawnedBomb is set: the first lays a bomb, and the
 * second detonates it. OnFrame builds up the charge in between, which scales the poison. Removing
 * the bomb, after detonation or when the night is won, clears the reference, so the next press
 * lays a new one.
 */
#include "powers/specials/spawn_bomb_special_attack.h"

#include <algorithm>

#include "combat/effects/fill_image_tween_ui.h"
#include "combat/health/area_damage.h"
#include "combat/hero/player.h"
#include "engine/animation/tween.h"
#include "engine/base/clock.h"
#include "engine/content/register.h"
#include "engine/render/sprite.h"
#include "powers/shared/hero_amounts.h"

namespace bk {
namespace {

constexpr Vec2 kBombOffset{0, 0.45F};
constexpr float kChargedScale = 1.5F;
constexpr float kLeastPoison = 1;

}  // namespace

REGISTER_TYPE(SpawnBombSpecialAttack)

Placeholders SpawnBombSpecialAttack::GetPlaceholders() const {
  return {{"cooldown", _cooldownTime},
          {"duration", _poisonDuration},
          {"chargeTime", _chargeUpTime},
          {"damagePct", _damageFromRangedMultiplier, kAsPct}};
}

void SpawnBombSpecialAttack::Activate() {
  if (_spawnedBomb) {
    Detonate();
  } else {
    LayBomb();
  }
}

void SpawnBombSpecialAttack::OnFrame() {
  SpecialAttack::OnFrame();
  // Capped at the charge time, so a bomb left waiting longer gains nothing more.
  if (_spawnedBomb) _timeElapsed = std::min(_timeElapsed + Time::Delta(), Current(_chargeUpTime));
}

void SpawnBombSpecialAttack::LayBomb() {
  _spawnedBomb = _bombPrefab.SpawnAt(TheHero().Position() + kBombOffset);
  _timeElapsed = 0;
  const float seconds = Current(_chargeUpTime);
  // Linear, to match the charge, which OnFrame also builds at a steady rate.
  TweenScale(_spawnedBomb->FindInChildren<Sprite>()->GetEntity(), kChargedScale, seconds).WithEase(Ease::Linear);
  _spawnedBomb->FindInChildren<FillImageTweenUI>()->StartFill(0, 1, seconds);
  ShowOnButton(_activateSpecialAttackIcon);
}

void SpawnBombSpecialAttack::Detonate() {
  // The base activation runs here and not in LayBomb, so laying a bomb doesn't trigger it.
  SpecialAttack::Activate();
  const float charge = _timeElapsed / Current(_chargeUpTime);
  // With 50 ranged damage, a multiplier of 2 and 1 second of a 4-second charge, the dose is 50 * 2
  // * 0.25 = 25. A bomb burst at once would come to 0, and is raised to kLeastPoison.
  const Hit dose = MakeHit(std::max(kLeastPoison, RangedDamageShare(Current(_damageFromRangedMultiplier)) * charge));
  const AreaDamage& cloud = _explosionPrefab.SpawnAt(_spawnedBomb->Position());
  for (HealthSystem* health : cloud.GetOverlappingHealths(_targetLayerMask))
    health->Poison(dose, Current(_poisonDuration));
  RemoveBomb();
}

// Also called when the night is won, when there may be no bomb, hence the test.
void SpawnBombSpecialAttack::RemoveBomb() {
  if (_spawnedBomb) _spawnedBomb->Destroy();
  _spawnedBomb = {};
  ShowOnButton(Icon());
}

}  // namespace bk
