/*
 * Spawns a card for each perk taken when the panel is enabled and destroys them when it is
 * disabled, so each showing reflects the current perks.
 */
#include "level/menus/selected_perks_ui.h"

#include "engine/content/register.h"
#include "engine/ui/button.h"
#include "level/menus/perk_button.h"
#include "powers/perks/perk_manager.h"

namespace bk {

REGISTER_TYPE(SelectedPerksUI)

void SelectedPerksUI::OnEnable() {
  for (const Perk* perk : PerkManager::Instance().SpawnedPerks()) {
    PerkButton& card = _perkButtonPrefab.SpawnUnder(*_spawnedPerksHolder);
    card.Setup(perk->GetPerkData());
    // The cards are only for reading here.
    card.GetButton().SetInteractable(false);
    _spawnedPerkButtons.emplace_back(card);
  }
  _list->SetActive(!_spawnedPerkButtons.empty());
}

void SelectedPerksUI::OnDisable() {
  // Empties the member as it goes, so the next `OnEnable` starts from no cards.
  for (const PerkButton* card : std::exchange(_spawnedPerkButtons, {})) card->GetEntity().Destroy();
}

}  // namespace bk
