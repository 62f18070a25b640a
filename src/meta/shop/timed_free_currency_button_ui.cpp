/*
 * Pays out a recurring gift and draws its button from the shared claim state. A click first marks
 * a claim as taken, then adds the currency, saves and shows the reward.
 */
#include "meta/shop/timed_free_currency_button_ui.h"

#include "core/save/save_manager.h"
#include "core/state/game_manager.h"
#include "core/widgets/reward_screen_ui.h"
#include "engine/content/register.h"
#include "engine/ui/button.h"

namespace bk {

REGISTER_TYPE(TimedFreeCurrencyButtonUI, OnClickClaim)

void TimedFreeCurrencyButtonUI::OnClickClaim() {
  // The free claim is tried first, and if it succeeds the bonus isn't touched, so one click takes
  // one claim.
  if (!Claim() && !ClaimAd()) return;
  const auto& game = GameManager::Instance();
  const CurrencyAmount gift = _timedFreeCurrencyData->CurrencyToGet();
  game.GetCurrencyData(gift.GetCurrencyType()).Add(gift.Amount());
  // Saved after both the claim and the currency have changed.
  SaveManager::Instance().Save();
  game.SpawnRewardScreen().Setup({gift});
}

void TimedFreeCurrencyButtonUI::UpdateClaimUI() {
  const ClaimState state = GetClaimState();
  const bool canClaim = state == ClaimState::Free || state == ClaimState::Bonus;
  Get<Button>().SetInteractable(canClaim);
  _amountText->SetText(std::to_string(_timedFreeCurrencyData->CurrencyToGet().Amount()));
  _claimStatusText->SetText(ClaimStatusText());
  _claimedOverlay->SetActive(!canClaim);
  // The bonus leaves the button clickable but doesn't show this icon.
  _canClaimIcon->SetActive(state == ClaimState::Free);
}

}  // namespace bk
