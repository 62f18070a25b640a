/*
 * Dresses the tile from two sources: the tier gives the background and the badge's container, the
 * gear data gives the icon and the badge's symbol.
 */
#include "meta/gear/gear_tile_ui.h"

#include "core/state/game_manager.h"
#include "engine/content/register.h"

namespace bk {

REGISTER_TYPE(GearTileUI)

void GearTileUI::Show(const GearInstance& gear) {
  _gearBackgroundImage->SetSprite(gear.GetTierData().GearButton());
  _gearIconImage->SetSprite(gear.GetGearData().Icon());
  _gearTypeContainerImage->SetSprite(gear.GetTierData().GearTypeContainer());
  _gearTypeIconImage->SetSprite(GameManager::Instance().GearTypeIcons().at(gear.GetGearData().Type()));
}

}  // namespace bk
