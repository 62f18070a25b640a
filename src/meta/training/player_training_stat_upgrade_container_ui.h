#pragma once

#include "engine/text/localized_string.h"
#include "engine/ui/text.h"
#include "meta/training/player_training_stat_data.h"

namespace bk {

/// One stat's row in the training popup.
class PlayerTrainingStatUpgradeContainerUI final : public Component {
 public:
  /// Pays in coins or, when they are short, offers to pay in amber.
  void OnClickUpgradeStat();

 private:
  void OnEnable() override;
  void OnDisable() override;

  void UpgradeStat();
  void UpdateUI();
  void UpdateCanUpgradeIcon() { _canUpgradeIcon->SetActive(_playerTrainingStatData->CanUpgrade()); }
  /// Training and gear together.
  float Total() const;

  Ref<PlayerTrainingStatData> _playerTrainingStatData;
  Ref<Entity> _canUpgradeIcon;
  Ref<Entity> _upgradeButton;
  Ref<Text> _upgradePriceText;
  Ref<Text> _currentStatText;
  Ref<Text> _upgradeStatIncreaseText;
  Ref<Text> _currentLevelAndMaxLevelText;
  LocalizedString _levelLocalizedString;

  AUTHORED(PlayerTrainingStatUpgradeContainerUI, Component, _playerTrainingStatData, _canUpgradeIcon, _upgradeButton,
           _upgradePriceText, _currentStatText, _upgradeStatIncreaseText, _currentLevelAndMaxLevelText,
           _levelLocalizedString)
};

}  // namespace bk
