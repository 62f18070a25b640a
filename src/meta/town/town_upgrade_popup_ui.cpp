/*
 * Shows one town upgrade and carries out its purchase. A click hands the upgrade step to the
 * payment code, which runs it at once for coins or later, once amber is paid. That step raises the
 * level, saves, opens the unlocks that are now reached and redraws the popup.
 */
#include "meta/town/town_upgrade_popup_ui.h"

#include <fmt/format.h>

#include "core/audio/audio_manager.h"
#include "core/save/save_manager.h"
#include "core/state/game_manager.h"
#include "core/utilities/my_utilities.h"
#include "engine/content/register.h"
#include "engine/text/number_text.h"
#include "meta/shop/missing_coins_popup_ui.h"
#include "meta/town/town_unlock_data.h"

namespace bk {

REGISTER_TYPE(TownUpgradePopupUI, OnClickUpgrade)

void TownUpgradePopupUI::SetupUI(TownUpgradeData& upgrade) {
  GetEntity().Show();
  // Must be set before UpdateUI, which reads the upgrade from here.
  _selectedTownUpgradeData = upgrade;
  _nameText->SetText(upgrade.DisplayName());
  _descriptionText->SetText(upgrade.DisplayDescription());
  _iconImage->SetSprite(upgrade.Icon());
  _healthContainer->SetActive(upgrade.HasHealth());
  _damageContainer->SetActive(upgrade.HasDamage());
  UpdateUI();
  _descriptionScrollRect->SetVerticalPosition(1);
}

void TownUpgradePopupUI::UpdateUI() {
  const TownUpgradeData& upgrade = *_selectedTownUpgradeData;
  _levelText->SetText(fmt::format("{} {}/{}", MyUtilities::GetLocalizedStringSafe(_levelLocalizedString),
                                  upgrade.CurrentLevel(), upgrade.GetMaxLevel()));
  _upgradeButton->SetActive(!upgrade.IsMaxLevel());
  // At the top level there is no next step, so no price is asked for.
  if (!upgrade.IsMaxLevel()) _upgradePriceAmountText->SetText(std::to_string(upgrade.GetUpgradePrice()));
  // Both texts get the same figure; SetupUI decides which of the two containers is visible.
  _healthPctText->SetText(PctText());
  _damagePctText->SetText(PctText());
}

std::string TownUpgradePopupUI::PctText() const {
  const TownUpgradeData& upgrade = *_selectedTownUpgradeData;
  const std::string total = NumberText(upgrade.GetTotalPct());
  if (upgrade.IsMaxLevel()) return total + "%";
  // A total of 15 with a next step of 5 reads "15% +5%", the second part in the upgrade colour.
  return fmt::format("{}% <color=#{}>+{}%</color>", total, _upgradeColor.ToHexRgba(),
                     NumberText(upgrade.GetPctIncrease(upgrade.CurrentLevel())));
}

void TownUpgradePopupUI::OnClickUpgrade() {
  // Stops before any payment, since there is no level left to buy.
  if (_selectedTownUpgradeData->IsMaxLevel()) return;
  PayCoinsOrOfferAmber(_selectedTownUpgradeData->GetUpgradePrice(), *this, [this] { Upgrade(); });
}

void TownUpgradePopupUI::Upgrade() {
  const GameManager& game = GameManager::Instance();
  // Comes before the unlock check, so that the total compared there is taken after this upgrade.
  _selectedTownUpgradeData->SetCurrentLevel(_selectedTownUpgradeData->CurrentLevel() + 1);
  SaveManager::Instance().Save();
  for (TownUnlockData* unlock : game.TownUnlockDataDB()) {
    // Skipping open unlocks matters, because setting one again would announce it again. The
    // requirement is inclusive: 10 upgrades open an unlock that needs 10.
    if (!unlock->IsUnlocked() && unlock->UpgradesRequired() <= game.TotalTownUpgradesMade())
      unlock->SetIsUnlocked(true);
  }
  UpdateUI();
  AudioManager::Instance().PlayOneShotSoundManaged(UiSound::Upgrade);
}

}  // namespace bk
