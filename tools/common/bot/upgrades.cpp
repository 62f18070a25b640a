/*
 * Spends coins by alternating between choosing and buying: the offer with the lowest price for its
 * liking is picked from the current game data, then bought by tapping through the screens. It ends
 * when nothing is left to buy or the best offer can't be paid for, and never falls back to a
 * cheaper one. The balance is checked after each purchase, so taps that buy nothing raise an error
 * instead of repeating for ever.
 */
#include "common/bot/upgrades.h"

#include <fmt/format.h>

#include "common/bot/driver.h"
#include "common/sight.h"
#include "core/state/game_manager.h"
#include "core/state/town_upgrade_data.h"
#include "engine/scene/world.h"
#include "meta/training/player_training_stat_data.h"

namespace bk::bot {
namespace {

/// A training row or a building of the town, by its name on screen.
struct Offer {
  // Views a string literal, so an offer may outlive the list it was picked from.
  std::string_view name;
  bool inTown;
  int price;
  /// How much a step of it is worth beside the others.
  float liking;
};

/// None while it is saving up for the best one.
std::optional<Offer> BestOffer(bool townIsOpen) {
  const GameManager& game = GameManager::Instance();
  std::vector<Offer> offers;
  const auto consider = [&](std::string_view name, bool inTown, const auto& data, float liking) {
    if (!data.IsMaxLevel() && (townIsOpen || !inTown)) offers.push_back({name, inTown, data.GetUpgradePrice(), liking});
  };
  consider("Health", false, game.PlayerTrainingHealth(), 0.8F);
  consider("Melee", false, game.PlayerTrainingMeleeDamage(), 0.8F);
  consider("Ranged", false, game.PlayerTrainingRangedDamage(), 0.7F);
  consider("Towers", true, game.TowerUpgradeData(), 1.5F);
  consider("MeleeTroops", true, game.MeleeTroopsUpgradeData(), 1);
  consider("RangedTroops", true, game.RangedTroopsUpgradeData(), 1);
  consider("TownHall", true, game.TownHallUpgradeData(), 0.8F);
  consider("Walls", true, game.WallUpgradeData(), 0.5F);
  consider("Economy", true, game.EconomyUpgradeData(), 0.3F);
  if (offers.empty()) return std::nullopt;
  // Compares price per liking: Towers at 150 count as 150 / 1.5 = 100 and beat Health at 100,
  // which counts as 100 / 0.8 = 125. On a tie the one considered first wins.
  const Offer best =
      std::ranges::min(offers, {}, [](const Offer& it) { return static_cast<float>(it.price) / it.liking; });
  return best.price <= game.GetCurrencyData(CurrencyType::Coin).Amount() ? std::optional(best) : std::nullopt;
}

void Train(Driver& driver, std::string_view row) {
  driver.Tap("HeroButton");
  driver.Tap("TrainingButton");
  driver.Tap(fmt::format("{}/TrainButton", row));
  driver.Tap("TrainingPopup/Close");
  driver.Tap("BackButton");
}

void UpgradeTown(Driver& driver, std::string_view name) {
  driver.Tap("TownButton");
  Entity& building = *Sight::Find(fmt::format("TownMap/{}", name));
  driver.LookAt(building.Position());
  driver.Tap(building);
  driver.Tap("UpgradeButton");
  // An unlock popup may lie on top. While one can be tapped away the check counts as unfinished,
  // and only closing the upgrade popup ends the wait.
  driver.Await("the town", [&driver] {
    return !driver.TryTap("TownUnlockPopup/Backdrop") && driver.TryTap("TownUpgradePopup/Close");
  });
  driver.Tap("BackButton");
}

}  // namespace

void BuyUpgrades(Driver& driver) {
  const bool townIsOpen = Sight::Find("TownButton") != nullptr;
  // Read again after each purchase, so this has to refer to the live balance and not to a copy.
  const CurrencyData& coins = GameManager::Instance().GetCurrencyData(CurrencyType::Coin);
  while (const auto offer = BestOffer(townIsOpen)) {
    const int left = coins.Amount() - offer->price;
    offer->inTown ? UpgradeTown(driver, offer->name) : Train(driver, offer->name);
    if (coins.Amount() != left) throw Stuck(fmt::format("{} wasn't sold at its price", offer->name));
  }
}

}  // namespace bk::bot
