/*
 * Looks up the currency's data when enabled, redraws the amount whenever that data reports a
 * change, and unsubscribes when disabled.
 */
#include "core/widgets/total_currency_container_ui.h"

#include "core/state/game_manager.h"
#include "engine/content/register.h"

namespace bk {

REGISTER_TYPE(TotalCurrencyContainerUI)

void TotalCurrencyContainerUI::OnEnable() {
  _currencyData = GameManager::Instance().GetCurrencyData(_currencyType);
  _currencyData->OnAmountChanged.Subscribe(this, &TotalCurrencyContainerUI::ShowAmount);
  // Shows the present amount at once, without waiting for a change.
  ShowAmount();
}

void TotalCurrencyContainerUI::OnDisable() { _currencyData->OnAmountChanged.Unsubscribe(this); }

void TotalCurrencyContainerUI::ShowAmount() {
  _amountText->SetText(GameManager::GetDisplayAmount(_currencyData->Amount()));
}

}  // namespace bk
