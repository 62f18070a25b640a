/*
 * Shows a currency's icon beside a price text that GameManager builds from the amount held and the
 * amount asked.
 */
#include "meta/gear/gear_upgrade_price_container_ui.h"

#include "core/state/game_manager.h"
#include "engine/content/register.h"

namespace bk {

REGISTER_TYPE(GearUpgradePriceContainerUI)

void GearUpgradePriceContainerUI::Setup(const CurrencyAmount& price) {
  const auto& game = GameManager::Instance();
  const CurrencyData& currency = game.GetCurrencyData(price.GetCurrencyType());
  _currencyIconImage->SetSprite(currency.Icon());
  // Follows the sprite, whose own size it takes.
  _currencyIconImage->SetNativeSize();
  _priceText->SetText(game.GetDisplayPrice(currency.Amount(), price.Amount()));
}

}  // namespace bk
