#pragma once

#include "core/state/town_upgrade_data.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace bk {

/// Shows one town upgrade, and sells its next level.
class TownUpgradePopupUI final : public Component {
 public:
  void SetupUI(TownUpgradeData& upgrade);
  void OnClickUpgrade();

 private:
  void UpdateUI();
  /// The total so far and, below the highest level, what the next one adds.
  std::string PctText() const;
  void Upgrade();

  Ref<Text> _nameText;
  Ref<Text> _levelText;
  LocalizedString _levelLocalizedString;
  Ref<ScrollView> _descriptionScrollRect;
  Ref<Text> _descriptionText;
  Ref<Image> _iconImage;
  Ref<Entity> _healthContainer;
  Ref<Entity> _damageContainer;
  Ref<Text> _healthPctText;
  Ref<Text> _damagePctText;
  Ref<Entity> _upgradeButton;
  Ref<Text> _upgradePriceAmountText;
  Color _upgradeColor;

  Ref<TownUpgradeData> _selectedTownUpgradeData;

  AUTHORED(TownUpgradePopupUI, Component, _nameText, _levelText, _levelLocalizedString, _descriptionScrollRect,
           _descriptionText, _iconImage, _healthContainer, _damageContainer, _healthPctText, _damagePctText,
           _upgradeButton, _upgradePriceAmountText, _upgradeColor)
};

}  // namespace bk
