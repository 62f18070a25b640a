/*
 * Answers what a chest costs and draws its gear. A draw picks the kind of item and its tier
 * separately: the tier comes from the weights, or from the pity rule once its counter has run
 * down.
 */
#include "meta/shop/loot_box_data.h"

#include "core/state/game_manager.h"
#include "core/utilities/my_utilities.h"
#include "engine/base/random.h"
#include "engine/content/register.h"
#include "meta/tutorial/main_menu_tutorial_canvas_ui.h"

namespace bk {

REGISTER_TYPE(LootBoxData)

std::string LootBoxData::DisplayLootBoxName() const {
  return MyUtilities::GetLocalizedStringSafe(_lootBoxNameLocalizedString);
}

bool LootBoxData::CanAffordKeyPrice() const {
  return GameManager::Instance().GetCurrencyData(_keyPrice.GetCurrencyType()).Amount() >= _keyPrice.Amount();
}

bool LootBoxData::CanAffordAmberPrice() const {
  return GameManager::Instance().GetCurrencyData(CurrencyType::Amber).Amount() >= _amberPrice;
}

float LootBoxData::TotalWeight() const {
  float total = 0;
  for (const LootTier& loot : _lootTiers) total += loot.drawWeight;
  return total;
}

const LootBoxData::LootTier& LootBoxData::DrawLootTier() const {
  // Walks the running sum until it passes the drawn number. With weights 70, 25 and 5, a draw of
  // 80 passes over 70 and stops at 95, the second tier.
  const float drawn = Random::Range(0, TotalWeight());
  float sum = 0;
  for (const LootTier& loot : _lootTiers) {
    sum += loot.drawWeight;
    if (sum > drawn) return loot;
  }
  // Reached when no sum exceeds the draw, as when all weights are 0. The list must not be empty.
  return _lootTiers.front();
}

std::shared_ptr<GearInstance> LootBoxData::DrawGear() {
  // The tutorial's item leaves the pity counter alone.
  if (const auto* tutorial = MainMenuTutorialCanvasUI::Running()) return tutorial->GetGearInstance();
  GearData& kind = *Random::Pick(GameManager::Instance().GearDataDB());
  // Counts down for chests with a pity drop alone. From 10, nine misses leave 1, and the tenth
  // open reaches 0 and is due.
  const bool isPityDue = _hasPityDrop && --_opensLeftUntilPityDrop <= 0;
  const int tier = isPityDue ? _pityDropTier : DrawLootTier().tier;
  // A lucky draw of the pity tier restarts the run too.
  if (tier == _pityDropTier) RestartPityRun();
  return std::make_shared<GearInstance>(kind, tier);
}

void LootBoxData::Populate(const LootBoxSaveData& saved) {
  TimedClaimData::Populate(saved);
  _opensLeftUntilPityDrop = saved.opensLeftUntilPityDrop;
  if (_opensLeftUntilPityDrop <= 0) RestartPityRun();
}

}  // namespace bk
