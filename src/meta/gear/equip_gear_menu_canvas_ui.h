#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/state/game_manager.h"
#include "engine/ui/text.h"
#include "meta/gear/gear_button_type.h"

namespace bk {

class GearButtonUI;
class GearGridUI;
class SelectGearCateogryButtonUI;
class StatChangeTextEffect;

/// The hero screen: the six slots, the totals that they add up to, and the inventory. It is rebuilt whenever it is
/// shown.
class EquipGearMenuCanvasUI final : public Component {
 public:
  /// Category 0 is all gear; any other is the slot of value category - 1.
  void OnClickGearCategory(int category);

 private:
  static constexpr int kNoCategory = -1;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void SpawnEquippedGearButton(const std::shared_ptr<GearInstance>& gear);
  void OnClickGear(const std::shared_ptr<GearInstance>& gear, GearButtonType type);
  void OnGearChanged(const GameManager::GearChangedEventArgs& change);
  void UpdateTotals();
  void UpdateTrainingIcon();
  Text& TotalTextOf(GearType slot) const;

  Ref<Text> _totalMeleeDamageText;
  Ref<Text> _totalRangedDamageText;
  Ref<Text> _totalHealthText;
  Template<StatChangeTextEffect> _statChangeEffectPrefab;
  std::map<GearType, Ref<Entity>> _gearSlots;
  Ref<GearGridUI> _inventory;
  std::vector<Ref<SelectGearCateogryButtonUI>> _selectGearCategoryButtons;
  Ref<Entity> _canUpgradePlayerTrainingStatIcon;

  std::map<GearType, Ref<GearButtonUI>> _equippedGearButtons;
  int _currentSelectedGearCategory = kNoCategory;

  AUTHORED(EquipGearMenuCanvasUI, Component, _totalMeleeDamageText, _totalRangedDamageText, _totalHealthText,
           _statChangeEffectPrefab, _gearSlots, _inventory, _selectGearCategoryButtons,
           _canUpgradePlayerTrainingStatIcon)
};

}  // namespace bk
