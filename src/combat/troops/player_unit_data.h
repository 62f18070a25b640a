#pragma once

#include <string>

#include "core/state/game_data.h"
#include "engine/content/template.h"
#include "engine/render/picture.h"
#include "engine/text/localized_string.h"

namespace bk {

class PlayerUnit;
class TownUnlockData;

/// One kind of troop, as a barrack or an archery range offers it.
class PlayerUnitData final : public GameData {
 public:
  Template<PlayerUnit> Prefab() const { return _prefab; }
  const LocalizedString& Name() const { return _name; }
  const LocalizedString& Description() const { return _description; }
  std::string DisplayName() const;
  std::string DisplayDescription() const;
  Picture BuildingOptionIcon() const { return _buildingOptionIcon; }
  Picture BubbleMarkerIcon() const { return _bubbleMarkerIcon; }
  /// None for a kind that is offered from the start.
  const Ref<TownUnlockData>& GetTownUnlockData() const { return _townUnlockData; }

 private:
  Template<PlayerUnit> _prefab;
  LocalizedString _name;
  LocalizedString _description;
  Picture _buildingOptionIcon;
  Picture _bubbleMarkerIcon;
  Ref<TownUnlockData> _townUnlockData;

  AUTHORED(PlayerUnitData, GameData, _prefab, _name, _description, _buildingOptionIcon, _bubbleMarkerIcon,
           _townUnlockData)
};

}  // namespace bk
