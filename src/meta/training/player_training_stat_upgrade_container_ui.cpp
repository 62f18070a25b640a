/*
 * Shows one trained stat and sells its next level. Enabling the row subscribes it to the coin
 * amount and redraws it, and disabling ends the subscription. A press goes to the payment, which
 * is handed UpgradeStat as a callback; that raises the level, saves and redraws the row.
 */
#include "meta/training/player_training_stat_upgrade_container_ui.h"

#include <fmt/format.h>

#include "core/audio/audio_manager.h"
#include "core/save/save_manager.h"
#include "core/state/game_manager.h"
#include "core/utilities/my_utilities.h"
#include "engine/content/register.h"
#include "engine/text/number_text.h"
#include "meta/shop/missing_coins_popup_ui.h"

namespace bk {

REGISTER_TYPE(PlayerTrainingStatUpgradeContainerUI, OnClickUpgradeStat)

void PlayerTrainingStatUpgradeContainerUI::OnEnable() {
  // A change in coins can alter only whether the upgrade is affordable, so the icon alone is
  // refreshed.
  GameManager::Instance().Coins().OnAmountChanged.Subscribe(
      this, &PlayerTrainingStatUpgradeContainerUI::UpdateCanUpgradeIcon);
  UpdateUI();
}

void PlayerTrainingStatUpgradeContainerUI::OnDisable() {
  GameManager::Instance().Coins().OnAmountChanged.Unsubscribe(this);
}

void PlayerTrainingStatUpgradeContainerUI::OnClickUpgradeStat() {
  if (_playerTrainingStatData->IsMaxLevel()) return;
  PayCoinsOrOfferAmber(_playerTrainingStatData->GetUpgradePrice(), *this, [this] { UpgradeStat(); });
}

void PlayerTrainingStatUpgradeContainerUI::UpgradeStat() {
  _playerTrainingStatData->SetLevel(_playerTrainingStatData->Level() + 1);
  SaveManager::Instance().Save();
  UpdateUI();
  AudioManager::Instance().PlayOneShotSoundManaged(UiSound::Upgrade);
}

void PlayerTrainingStatUpgradeContainerUI::UpdateUI() {
  const PlayerTrainingStatData& stat = *_playerTrainingStatData;
  UpdateCanUpgradeIcon();
  _currentStatText->SetText(NumberText(Total()));
  _upgradeButton->SetActive(!stat.IsMaxLevel());
  // At the highest level there is no next entry to compare with, so the text is emptied.
  _upgradeStatIncreaseText->SetText(stat.IsMaxLevel() ? "" : "+" + NumberText(stat.GetUpgradeIncreaseStat()));
  if (!stat.IsMaxLevel()) _upgradePriceText->SetText(std::to_string(stat.GetUpgradePrice()));
  _currentLevelAndMaxLevelText->SetText(fmt::format(
      "{} {}/{}", MyUtilities::GetLocalizedStringSafe(_levelLocalizedString), stat.Level(), stat.GetMaxLevel()));
}

float PlayerTrainingStatUpgradeContainerUI::Total() const {
  const auto& game = GameManager::Instance();
  // The stat is told apart by its address, and one that is neither health nor melee damage counts
  // as ranged.
  if (_playerTrainingStatData == &game.PlayerTrainingHealth()) return game.CalculateTotalHealth();
  if (_playerTrainingStatData == &game.PlayerTrainingMeleeDamage()) return game.CalculateTotalMeleeDamage();
  return game.CalculateTotalRangedDamage();
}

}  // namespace bk
