#pragma once

#include <string>

#include "core/gear/gear_stat_data.h"
#include "engine/content/template.h"
#include "engine/text/localized_string.h"

namespace bk {

class Ability;

/// One kind of gear. What the player owns are `GearInstance`s of it.
class GearData final : public GameData {
 public:
  /// The six equipment slots.
  enum class GearType { MeleeWeapon, RangedWeapon, Ring, Artefact, Mount, Hero };

  GearType Type() const { return _gearType; }
  const GearStatData& GetGearStatData() const { return *_gearStatData; }
  const Picture& Icon() const { return _icon; }
  std::string Name() const;
  std::string Description() const;
  /// The weapon, mount or hero figure; none for a ring or an artefact.
  const Template<>& Prefab() const { return _prefab; }
  /// For a hero, the special attack.
  const Template<Ability>& AbilityPrefab() const { return _abilityPrefab; }
  const Picture& HeroBubbleMarkerIcon() const { return _heroBubbleMarkerIcon; }
  const std::string& AnalyticsName() const { return _analyticsName; }

  /// Its position in the gear database, by which saves and the ranked service know it; -1 when it isn't there.
  int GetGearDataIndex() const;

 private:
  GearType _gearType = GearType::MeleeWeapon;
  Ref<GearStatData> _gearStatData;
  Picture _icon;
  LocalizedString _name;
  LocalizedString _description;
  Template<> _prefab;
  Template<Ability> _abilityPrefab;
  Picture _heroBubbleMarkerIcon;
  std::string _analyticsName;

  AUTHORED(GearData, GameData, _gearType, _gearStatData, _icon, _name, _description, _prefab, _abilityPrefab,
           _heroBubbleMarkerIcon, _analyticsName)
};

using GearType = GearData::GearType;

}  // namespace bk
