/*
 * Fills a tile with a currency's sprites and a formatted amount; `SpawnCurrencyTiles` makes one
 * such tile per amount under a holder.
 */
#include "core/widgets/currency_container_ui.h"

#include "core/state/game_manager.h"
#include "engine/content/register.h"

namespace bk {

REGISTER_TYPE(CurrencyContainerUI)

void CurrencyContainerUI::Setup(CurrencyType type, int amount) {
  SetAmount(amount);
  const CurrencyData& currency = GameManager::Instance().GetCurrencyData(type);
  _containerBackgroundImage->SetSprite(currency.BackgroundContainerSprite());
  _currencyIconImage->SetSprite(currency.Icon());
  // Comes after `SetSprite`, because the native size is that of the sprite just set.
  _currencyIconImage->SetNativeSize();
}

void CurrencyContainerUI::SetAmount(int amount) {
  _amount = amount;
  _currencyAmountText->SetText(GameManager::GetDisplayAmount(amount));
}

void SpawnCurrencyTiles(Entity& holder, std::span<const CurrencyAmount> amounts) {
  for (const CurrencyAmount& amount : amounts) {
    GameManager::Instance().CurrencyContainerPrefab().SpawnUnder(holder).Setup(amount);
  }
}

}  // namespace bk
