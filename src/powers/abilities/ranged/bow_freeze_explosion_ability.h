#pragma once

#include "combat/projectiles/projectile.h"
#include "powers/abilities/freezing_ability.h"

namespace bk {

/// The hero's shot may freeze its target. At higher tiers the lucky shots burst instead, and freeze all that they
/// catch.
class BowFreezeExplosionAbility final : public FreezingAbility {
  void SetUp() override;
  void Enchant(Projectile& shot);
  void Chill(const Projectile::TargetsDamagedEventArgs& hit) const;

  Tiered<bool> _shotsExplode;

  AUTHORED(BowFreezeExplosionAbility, FreezingAbility, _shotsExplode)
};

}  // namespace bk
