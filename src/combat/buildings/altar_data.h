/*
 * Holds the altar's bargains level by level, along with its two sprites and its texts. An altar
 * keeps a pointer to the chosen bargain, and finds it by level index and option index.
 */
#pragma once

#include "combat/buildings/building_data.h"
#include "combat/buildings/building_option.h"
#include "core/utilities/lists.h"

namespace bk {

class EnemyUnitData;

class AltarData final : public BuildingData {
 public:
  /// One bargain: these enemies for this money.
  struct BuildingBlueprint {
    // Needed for MakeOption, which takes the name and the icon from it.
    Ref<EnemyUnitData> Enemy;
    int EnemyUnitSpawnAmount = 0;
    // Paid once, when the night is won, unlike the repeated income of a house.
    int BaseIncome = 0;

    AUTHORED_RECORD(BuildingBlueprint, Enemy, EnemyUnitSpawnAmount, BaseIncome)
  };

  struct Level {
    // A build remembers its choice as a position in this list, so a new order changes what a
    // remembered index means.
    std::vector<BuildingBlueprint> BuildingBlueprints;

    AUTHORED_RECORD(Level, BuildingBlueprints)
  };

  const std::vector<Level>& Levels() const { return _levels; }
  Picture SpriteFor(bool activated) const { return activated ? _altarActivatedSprite : _altarNotActivatedSprite; }
  BuildingOption MakeOption(const BuildingBlueprint& blueprint) const;
  /// Why an altar of this level, with no summons waiting, has nothing to offer.
  std::string IdleDescription(int level) const;

  int OptionCount(int index) const override { return CountOf(_levels.at(index).BuildingBlueprints); }
  // The two values that Altar::SaveForLevelSession gives, whatever the level.
  bool CanHaveSaved(int /*level*/, int armed) const override { return armed == 0 || armed == 1; }

 private:
  Picture _altarNotActivatedSprite;
  Picture _altarActivatedSprite;
  std::vector<Level> _levels;
  LocalizedString _summonDescription;
  LocalizedString _upgradeTownHallDescription;
  LocalizedString _depletedDescription;

  AUTHORED(AltarData, BuildingData, _altarNotActivatedSprite, _altarActivatedSprite, _levels, _summonDescription,
           _upgradeTownHallDescription, _depletedDescription)
};

}  // namespace bk
