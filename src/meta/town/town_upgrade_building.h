#pragma once

#include "core/state/town_upgrade_data.h"
#include "engine/ui/text.h"

namespace bk {

/// A building of the town map, which stands for one town upgrade and is labelled with its name and level.
class TownUpgradeBuilding final : public Component {
 public:
  TownUpgradeData& GetTownUpgradeData() const { return *_townUpgradeData; }
  void UpdateUI();

 private:
  void OnEnable() override;
  void OnDisable() override;

  Ref<TownUpgradeData> _townUpgradeData;
  Ref<Text> _nameText;
  Ref<Text> _levelText;
  Ref<Entity> _canUpgradeIcon;
  LocalizedString _levelLocalizedString;

  AUTHORED(TownUpgradeBuilding, Component, _townUpgradeData, _nameText, _levelText, _canUpgradeIcon,
           _levelLocalizedString)
};

}  // namespace bk
