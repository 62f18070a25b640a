/*
 * Keeps a building's label and upgrade icon current while it is enabled. The name is set once per
 * enabling; the level and the icon are redrawn whenever the coins or the upgrade's level change.
 */
#include "meta/town/town_upgrade_building.h"

#include <fmt/format.h>

#include "core/state/game_manager.h"
#include "core/utilities/my_utilities.h"
#include "engine/content/register.h"

namespace bk {

REGISTER_TYPE(TownUpgradeBuilding)

void TownUpgradeBuilding::OnEnable() {
  // The icon can depend on the coins, which also change away from this building.
  GameManager::Instance().Coins().OnAmountChanged.Subscribe(this, &TownUpgradeBuilding::UpdateUI);
  _townUpgradeData->OnLevelChanged.Subscribe(this, &TownUpgradeBuilding::UpdateUI);
  _nameText->SetText(_townUpgradeData->DisplayName());
  UpdateUI();
}

// Mirrors OnEnable, so that a disabled building isn't redrawn and enabling it again doesn't
// subscribe twice.
void TownUpgradeBuilding::OnDisable() {
  GameManager::Instance().Coins().OnAmountChanged.Unsubscribe(this);
  _townUpgradeData->OnLevelChanged.Unsubscribe(this);
}

void TownUpgradeBuilding::UpdateUI() {
  _levelText->SetText(fmt::format("{} {}", MyUtilities::GetLocalizedStringSafe(_levelLocalizedString),
                                  _townUpgradeData->CurrentLevel()));
  _canUpgradeIcon->SetActive(_townUpgradeData->CanUpgrade());
}

}  // namespace bk
