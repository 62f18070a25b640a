/*
 * Spends keys, amber and shards by tapping through the shop and the hero screen. GameManager's
 * state decides what to buy, equip or ascend, and the driver carries it out on the buttons. That
 * state is read again after each chest or ascent, since every one changes what can be afforded.
 * SitThrough closes the screen that shows the result before the next tap.
 */
#include "common/bot/gear.h"

#include <fmt/format.h>

#include "common/bot/driver.h"
#include "common/sight.h"
#include "core/state/game_manager.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "meta/gear/gear_button_ui.h"
#include "meta/shop/loot_box_container_ui.h"
#include "meta/shop/loot_box_data.h"

namespace bk::bot {
namespace {

GameManager& Game() { return GameManager::Instance(); }

/// Taps beside the prize until the screen is gone.
void SitThrough(Driver& driver, std::string_view screen) {
  // The screen has to be seen first, or the second wait would take its absence for the end and
  // return before it came up.
  driver.Await(screen, [screen] { return Sight::Find(screen) != nullptr; });
  driver.Await("the way back", [&] {
    driver.GetHands().Tap(Screen::Size() * 0.1F);
    return !Sight::Find(screen);
  });
}

// A chest that a key opens is taken at once. Otherwise the dearest unlocked one counts, and if the
// amber doesn't reach, the answer is null even when a cheaper one could be had: with 200 amber and
// prices of 80 and 300, the bot saves up.
const LootBoxData* NextChest() {
  const LootBoxData* best = nullptr;
  for (const LootBoxData* chest : Game().LootBoxDB()) {
    if (chest->IsLocked()) continue;
    if (chest->CanAffordKeyPrice()) return chest;
    if (!best || chest->AmberPrice() > best->AmberPrice()) best = chest;
  }
  return best && best->CanAffordAmberPrice() ? best : nullptr;
}

void OpenPopupOf(Driver& driver, const GearInstance& gear) {
  for (GearButtonUI* button : World::FindAll<GearButtonUI>()) {
    // Compares addresses, so that two pieces of the same kind and tier aren't mixed up.
    if (button->GetGearInstance().get() == &gear) return driver.Tap(button->GetEntity());
  }
  throw Stuck("the hero screen doesn't show " + gear.GetGearData().Name());
}

void EquipTheBest(Driver& driver) {
  for (const auto& gear : Game().GetSortedGearData(Game().OwnedGear(), 0)) {
    // Measured against what is worn at this moment, so a later piece must also beat one that was
    // just equipped. Equal tiers are left alone.
    if (gear->CurrentTier() <= Game().GetEquippedGear(gear->GetGearData().Type())->CurrentTier()) continue;
    OpenPopupOf(driver, *gear);
    driver.Tap("EquipButton");
  }
}

void DismantleSpares(Driver& driver) {
  // The screen picks by tier, so spares of tiers 1, 1 and 3 need two taps.
  std::set<int> tiers;
  for (const auto& gear : Game().OwnedGear()) {
    if (!Game().IsGearEquipped(*gear)) tiers.insert(gear->CurrentTier());
  }
  if (tiers.empty()) return;
  driver.Tap("DismantleButton");
  for (const int tier : tiers) driver.Tap(fmt::format("Tiers/Tier{}", tier));
  // The same name as the button that opened the screen; this second tap carries out the choice.
  driver.Tap("DismantleButton");
  SitThrough(driver, "dismantle-screen");
  driver.Tap("BackButton");
}

void AscendTheLowest(Driver& driver) {
  const auto lowest = [] {
    const auto tier = [](const auto& worn) { return worn.second->CurrentTier(); };
    return std::ranges::min_element(Game().EquippedGear(), {}, tier)->second;
  };
  // The lowest is looked up anew each round, as an ascent may leave another piece lowest. The loop
  // ends when that one can't ascend, even if a higher one could.
  while (lowest()->CanAscend()) {
    OpenPopupOf(driver, *lowest());
    driver.Tap("AscendButton");
    SitThrough(driver, "ascend-screen");
    driver.Tap("popup/Close");
  }
}

}  // namespace

void OpenChests(Driver& driver) {
  if (!NextChest()) return;
  driver.Tap("ShopButton");
  driver.Tap("ChestsTab");
  driver.Pause(1);
  while (const LootBoxData* chest = NextChest()) {
    for (const LootBoxContainerUI* offer : World::FindAll<LootBoxContainerUI>()) {
      // The offer's own name in the path keeps the tap from landing on another offer's button. If
      // no offer matches, nothing is tapped and the wait below throws.
      if (&offer->GetLootBoxData() == chest) driver.Tap(offer->GetEntity().Name() + "/BuyButton");
    }
    SitThrough(driver, "chest-screen");
  }
  driver.Tap("BackButton");
}

void SortOutGear(Driver& driver) {
  driver.Tap("HeroButton");
  EquipTheBest(driver);
  // Has to follow the equipping, since whatever isn't worn by now is dismantled.
  DismantleSpares(driver);
  AscendTheLowest(driver);
  driver.Tap("BackButton");
}

}  // namespace bk::bot
