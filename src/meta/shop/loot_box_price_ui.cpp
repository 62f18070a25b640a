/*
 * Shows a chest's price as one icon and one text, choosing between keys and amber anew on each
 * call.
 */
#include "meta/shop/loot_box_price_ui.h"

#include <fmt/format.h>

#include "core/state/game_manager.h"
#include "engine/content/register.h"
#include "meta/shop/loot_box_data.h"

namespace bk {

REGISTER_TYPE(LootBoxPriceUI)

void LootBoxPriceUI::Show(const LootBoxData& chest) {
  const bool usesKeys = chest.CanAffordKeyPrice();
  const CurrencyData& currency =
      GameManager::Instance().GetCurrencyData(usesKeys ? chest.KeyPrice().GetCurrencyType() : CurrencyType::Amber);
  _currencyIconImage->SetSprite(currency.Icon());
  // Keys read as owned over needed, so 3 keys against a price of 2 give "3/2". Amber shows the
  // price alone.
  _priceText->SetText(usesKeys ? fmt::format("{}/{}", currency.Amount(), chest.KeyPrice().Amount())
                               : std::to_string(chest.AmberPrice()));
}

}  // namespace bk
