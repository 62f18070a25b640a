/*
 * Freezes each enemy in range of the hero for the tier's duration, and also hits it for a share of
 * melee damage once the tier unlocks that. An ice sprite stays where the hero stood and fades over
 * the same time.
 */
#include "powers/specials/freeze_special_attack.h"

#include "combat/enemies/enemy.h"
#include "combat/hero/player.h"
#include "core/audio/audio_manager.h"
#include "engine/animation/tween.h"
#include "engine/content/register.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite.h"
#include "powers/shared/hero_amounts.h"
#include "powers/shared/one_night.h"

namespace bk {

REGISTER_TYPE(FreezeSpecialAttack)

Placeholders FreezeSpecialAttack::GetPlaceholders() const {
  return {{"duration", _freezeTime}, {"cooldown", _cooldownTime}, {"damagePct", _damageFromMeleeMultiplier, kAsPct}};
}

void FreezeSpecialAttack::Activate() {
  SpecialAttack::Activate();
  const Vec2 hero = TheHero().Position();
  for (HealthSystem* health : HealthsOf(Physics::OverlapCircle(hero, _range, _targetLayerMask))) {
    auto* enemy = health->Find<Enemy>();
    // The layers may also hold healths that belong to no enemy, and these are neither frozen nor
    // hurt.
    if (!enemy) continue;
    enemy->Freeze(Current(_freezeTime));
    // A tier without the multiplier sends no hit at all, rather than one of 0 damage.
    if (IsUnlocked(_damageFromMeleeMultiplier)) {
      health->TakeDamage(MakeHit(MeleeDamageShare(Current(_damageFromMeleeMultiplier))), nullptr);
    }
  }
  Sprite& ice = SpawnForOneNight(_freezeEffectPrefab, hero);
  // The fade starts slowly: halfway through the freeze, only a quarter of it is done.
  TweenAlpha(ice, 0, Current(_freezeTime)).WithEase(Ease::InQuad).OnComplete([&ice] { ice.GetEntity().Destroy(); });
  AudioManager::Instance().RequestPlaySound(FxSound::Ice, hero);
}

}  // namespace bk
