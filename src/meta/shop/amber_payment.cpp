/*
 * Checks and takes amber for the shop. A balance equal to the price is enough: 50 amber pays a
 * price of 50. Saving is left to the callers.
 */
#include "meta/shop/amber_payment.h"

#include "core/state/game_manager.h"

namespace bk {

bool CheckAmber(int price) {
  const auto& game = GameManager::Instance();
  const bool isEnough = game.GetCurrencyData(CurrencyType::Amber).Amount() >= price;
  if (!isEnough) game.SpawnToast(game.NotEnoughAmberLocalizedString());
  return isEnough;
}

bool TryPayAmber(int price) {
  if (!CheckAmber(price)) return false;
  GameManager::Instance().GetCurrencyData(CurrencyType::Amber).Add(-price);
  return true;
}

}  // namespace bk
