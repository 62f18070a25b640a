/*
 * Carries out the jump in a fixed order: find the target, leave a faded copy of the hero behind,
 * move him and his followers, then strike. The order matters, because the copy is placed at his
 * old position and the search for further targets is centred on his new one. The arrival sound
 * waits in a coroutine until the end of the frame.
 */
#include "powers/specials/teleport_to_nearest_enemy_special_attack.h"

#include <algorithm>

#include "combat/hero/gear_models.h"
#include "combat/hero/player.h"
#include "combat/troops/player_rally.h"
#include "combat/troops/player_unit.h"
#include "core/audio/audio_manager.h"
#include "engine/base/random.h"
#include "engine/content/register.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite.h"
#include "powers/shared/hero_amounts.h"

namespace bk {
namespace {

constexpr float kExtraTargetRange = 6.5F;
constexpr float kAfterimageAlpha = 0.25F;
constexpr float kAfterimageSeconds = 0.1F;

void MoveHeroAndFollowers(Vec2 point) {
  TheHero().GetEntity().SetPosition(point);
  for (PlayerUnit* follower : TheHero().Get<PlayerRally>().PlayerUnits()) {
    // The list can hold empty entries, which are skipped.
    if (follower) follower->GetEntity().SetPosition(point);
  }
}

}  // namespace

REGISTER_TYPE(TeleportToNearestEnemySpecialAttack)

Placeholders TeleportToNearestEnemySpecialAttack::GetPlaceholders() const {
  return {{"mainDamagePct", _mainDamageFromMeleeMultiplier, kAsPct},
          {"extraDamagePct", _extraDamageFromMeleeMultiplier, kAsPct},
          {"extraTargetAmount", _extraDamageAmount}};
}

void TeleportToNearestEnemySpecialAttack::Activate() {
  HealthSystem* nearest = FindNearestEnemy();
  // With nobody to jump to, the base Activate isn't reached, so no cooldown starts and the press
  // costs nothing.
  if (!nearest) return;
  SpecialAttack::Activate();
  LeaveAfterimage();
  MoveHeroAndFollowers(nearest->Position());
  Smite(*nearest, MeleeDamageShare(Current(_mainDamageFromMeleeMultiplier)), _teleportToEffectPrefab);
  StrikeOthersThan(*nearest);
  Run(SoundArrival());
}

HealthSystem* TeleportToNearestEnemySpecialAttack::FindNearestEnemy() const {
  const Vec2 hero = TheHero().Position();
  // The infinite radius leaves the layer mask as the only filter, so distance never rules an enemy
  // out.
  const auto enemies = HealthsOf(Physics::OverlapCircle(hero, kInfinity, _enemyLayerMask));
  // Taking the minimum of an empty range is undefined, so this case has to leave first.
  if (enemies.empty()) return nullptr;
  return std::ranges::min(enemies, {}, [hero](const HealthSystem* enemy) { return Length(enemy->Position() - hero); });
}

void TeleportToNearestEnemySpecialAttack::LeaveAfterimage() const {
  const Player& hero = TheHero();
  Entity& afterimage = hero.MountPrefab().SpawnAt(hero.Position(), hero.GetEntity().GetRotation());
  const auto& mount = afterimage.Get<Mount>();
  const auto& rider = hero.HeroPrefab().SpawnUnder(mount.HeroHolder()).Get<Hero>();
  // Mount, shadow and rider are separate sprites, and each must be faded for the copy to look like
  // one ghostly figure.
  for (Sprite* sprite : {&mount.GetSprite(), &mount.ShadowSpriteRenderer(), &rider.GetSprite()}) {
    sprite->SetAlpha(kAfterimageAlpha);
  }
  _teleportFromEffectPrefab.Spawn({&afterimage, hero.Position() + kJustInFront, afterimage.GetRotation()});
  afterimage.DestroyAfter(kAfterimageSeconds);
}

void TeleportToNearestEnemySpecialAttack::StrikeOthersThan(HealthSystem& mainTarget) const {
  auto others = HealthsOf(Physics::OverlapCircle(TheHero().Position(), kExtraTargetRange, _enemyLayerMask));
  // The main target stands within the circle and has had its own hit, so it is taken out before
  // the draw.
  std::erase(others, &mainTarget);
  const float damage = MeleeDamageShare(Current(_extraDamageFromMeleeMultiplier));
  // Each pick leaves the list, so nobody is struck twice. With an amount of 3 and two others in
  // range, two are struck and the loop ends on the empty list.
  for (int left = Current(_extraDamageAmount); left > 0 && !others.empty(); --left) {
    HealthSystem* target = Random::Pick(others);
    std::erase(others, target);
    Smite(*target, damage, _teleportToEffectPrefab);
  }
}

Sequence TeleportToNearestEnemySpecialAttack::SoundArrival() {
  // By then the camera has followed him, and the spot is within earshot.
  co_await EndOfFrame();
  AudioManager::Instance().RequestPlaySound(FxSound::Teleport, TheHero().Position());
}

}  // namespace bk
