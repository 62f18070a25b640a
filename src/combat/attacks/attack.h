#pragma once

#include "combat/health/health_system.h"
#include "engine/content/template.h"
#include "engine/scene/layers.h"

namespace bk {

/// How a unit delivers its hit, once its attack animation gets there.
class IAttack {
 public:
  virtual ~IAttack() = default;

  virtual void Attack(HealthSystem& target, LayerMask targetLayers, const Damage& damage, Entity* attacker) = 0;
};

/// Hits the target directly.
class MeleeAttack final : public Component, public IAttack {
 public:
  void Attack(HealthSystem& target, LayerMask targetLayers, const Damage& damage, Entity* attacker) override;

  AUTHORED(MeleeAttack, Component)
};

/// Fires a projectile at the target.
class ProjectileAttack final : public Component, public IAttack {
 public:
  void Attack(HealthSystem& target, LayerMask targetLayers, const Damage& damage, Entity* attacker) override;

 private:
  Ref<Entity> _projectileSpawnPoint;
  Template<Projectile> _projectilePrefab;

  AUTHORED(ProjectileAttack, Component, _projectileSpawnPoint, _projectilePrefab)
};

}  // namespace bk
