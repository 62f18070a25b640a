/*
 * Fills the item part of a reveal: the button gets the item, and the name and tier texts both take
 * the tier's colour, so the two always match.
 */
#include "meta/reveal/gear_reveal_screen_ui.h"

#include "core/gear/tier_data.h"
#include "engine/content/register.h"

namespace bk {

REGISTER_TYPE(GearRevealScreenUI)

void GearRevealScreenUI::SetGear(const std::shared_ptr<GearInstance>& gear) {
  const TierData& tier = gear->GetTierData();
  _gearButton->Setup(gear, GearButtonType::NotOwned);
  _gearNameText->SetText(gear->GetGearData().Name());
  _gearNameText->SetColor(tier.GetColor());
  _gearTierText->SetText(tier.DisplayTierName());
  _gearTierText->SetColor(tier.GetColor());
}

}  // namespace bk
