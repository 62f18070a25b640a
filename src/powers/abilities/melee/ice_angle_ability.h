#pragma once

#include "combat/hero/weapon.h"
#include "engine/content/template.h"
#include "engine/scene/layers.h"
#include "powers/abilities/freezing_ability.h"

namespace bk {

class AreaDamage;

/// A melee hit may freeze the enemies in a fan in front of the blade.
class IceAngleAbility final : public FreezingAbility {
  void SetUp() override;
  void SpreadIce(const Weapon::OnMeleeDamageDealtEventArgs& hit) const;

  /// Only its shape is used. It has to remove itself.
  Template<AreaDamage> _freezeAreaPrefab;
  LayerMask _targetLayerMask;

  AUTHORED(IceAngleAbility, FreezingAbility, _freezeAreaPrefab, _targetLayerMask)
};

}  // namespace bk
