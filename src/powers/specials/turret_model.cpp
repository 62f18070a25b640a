/*
 * Ties the turret's looks to two events on its first frame: a spawned projectile plays the recoil,
 * and damage taken plays the flash.
 */
#include "powers/specials/turret_model.h"

#include "combat/effects/material_handler.h"
#include "combat/projectiles/projectile.h"
#include "combat/projectiles/projectile_shooter.h"
#include "engine/animation/animator.h"
#include "engine/content/register.h"
#include "engine/render/sprite.h"

namespace bk {

REGISTER_TYPE(TurretModel)

void TurretModel::OnFirstFrame() {
  FindInChildren<ProjectileShooter>()->OnProjectileSpawned.Subscribe(this, &TurretModel::Recoil);
  Get<HealthSystem>().OnDamageTaken.Subscribe(this, [this] { Get<MaterialHandler>().DamageFlash(); });
}

void TurretModel::Recoil(const Projectile& shot) {
  // The x axis of a shot flying left has a negative x in the world, which mirrors the sprite.
  Get<Sprite>().SetFlipX(shot.GetEntity().LocalToWorld().x.x < 0);
  Get<Animator>().PlayFromStart("Attack");
}

}  // namespace bk
