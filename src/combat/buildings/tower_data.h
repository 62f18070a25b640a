/*
 * Describes a tower at each level: two single blueprints, then a list to choose from. Tower asks
 * for a blueprint by level and branch and applies it to its health, shooter and target finder. The
 * multipliers come from the base class and stay apart from these base values.
 */
#pragma once

#include "combat/buildings/building_option.h"
#include "combat/buildings/shooting_building_data.h"
#include "combat/health/damage.h"
#include "core/audio/audio_manager.h"
#include "core/utilities/lists.h"
#include "engine/scene/layers.h"

namespace bk {

class Projectile;

/// Two fixed levels, then a choice among branches.
class TowerData final : public ShootingBuildingData {
 public:
  // Levels count from 1, so the third build is the first with a choice.
  static constexpr int kBranchLevel = 3;

  struct BuildingBlueprint {
    BuildingOption Option;
    Template<> DestroyedBuildingPrefab;
    Template<Projectile> ProjectilePrefab;
    FxSound ShootSound = FxSound::Bow;
    float BaseHealth = 0;
    float BaseDamage = 0;
    Damage::Modifiers TargetTypeDamageModifiers;
    float BaseSearchRadius = 0;
    float BaseAttackInterval = 1;
    LayerMask TargetLayerMask;
    std::vector<TargetType::Type> PriorityTargetTypes;

    AUTHORED_RECORD(BuildingBlueprint, Option, DestroyedBuildingPrefab, ProjectilePrefab, ShootSound, BaseHealth,
                    BaseDamage, TargetTypeDamageModifiers, BaseSearchRadius, BaseAttackInterval, TargetLayerMask,
                    PriorityTargetTypes)
  };

  const std::vector<BuildingBlueprint>& BuildingBlueprintsLevel3() const { return _buildingBlueprintsLevel3; }
  /// The branch counts only from the branch level on.
  const BuildingBlueprint& Blueprint(int level, int branch) const;

  // The index is one below the level that the build reaches: 0 and 1 give one option, and 2 gives
  // the number of branches.
  int OptionCount(int index) const override {
    return index + 1 < kBranchLevel ? 1 : CountOf(_buildingBlueprintsLevel3);
  }

 private:
  BuildingBlueprint _buildingBlueprintLevel1;
  BuildingBlueprint _buildingBlueprintLevel2;
  // The position in this list is the option index, and Tower uses it for its layouts too.
  // Reordering the branches means reordering those layouts.
  std::vector<BuildingBlueprint> _buildingBlueprintsLevel3;

  AUTHORED(TowerData, ShootingBuildingData, _buildingBlueprintLevel1, _buildingBlueprintLevel2,
           _buildingBlueprintsLevel3)
};

}  // namespace bk
