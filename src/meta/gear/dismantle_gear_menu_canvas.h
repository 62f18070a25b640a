#pragma once

#include <memory>
#include <vector>

#include "core/gear/gear_instance.h"
#include "engine/content/template.h"
#include "engine/scene/component.h"
#include "engine/text/localized_string.h"

namespace bk {

class CurrencyContainerUI;
class DismantleScreenUI;
class GearGridUI;
class SelectTierGearButtonUI;

/// Lets the player pick spare items, one by one or a tier at a time, and break them into shards.
class DismantleGearMenuCanvas final : public Component {
 public:
  void OnClickSelectTier(int tier);
  void OnClickDismantle();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnClickGear(const std::shared_ptr<GearInstance>& gear);
  void SetSelected(const std::shared_ptr<GearInstance>& gear, bool selected);
  int Yield() const;
  void ShowYield();

  LocalizedString _cannotDismantleEquippedGearLocalizedString;
  Ref<GearGridUI> _inventory;
  /// From tier 1 up.
  std::vector<Ref<SelectTierGearButtonUI>> _selectTierButtons;
  Ref<Entity> _dismantleButton;
  Ref<CurrencyContainerUI> _dismantleCurrencyContainer;
  Template<DismantleScreenUI> _dismantleScreenPrefab;

  GearList _selectedGearToDismantle;

  AUTHORED(DismantleGearMenuCanvas, Component, _cannotDismantleEquippedGearLocalizedString, _inventory,
           _selectTierButtons, _dismantleButton, _dismantleCurrencyContainer, _dismantleScreenPrefab)
};

}  // namespace bk
