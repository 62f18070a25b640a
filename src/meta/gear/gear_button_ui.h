#pragma once

#include <memory>

#include "core/gear/gear_instance.h"
#include "engine/ui/button.h"
#include "meta/gear/gear_button_type.h"
#include "meta/gear/gear_tile_ui.h"

namespace bk {

/// One item as a button. It keeps its own look up to date; what a click does is up to whoever spawned it, except that
/// in the `NotOwned` role it opens the item's popup.
class GearButtonUI final : public Component {
 public:
  void Setup(std::shared_ptr<GearInstance> gear, GearButtonType type);
  void SelectDismantle(bool selected) { _selectedDismantleOverlay->SetActive(selected); }

  const std::shared_ptr<GearInstance>& GetGearInstance() const { return _gearInstance; }
  Button& GetButton() const { return Get<Button>(); }

 private:
  void UpdateTier();
  void UpdateCanAscendIcon();
  void UpdateEquippedOverlay();
  void OnClickNotOwnedGear() const;

  Ref<Entity> _canAscendIcon;
  Ref<Entity> _equippedOverlay;
  Ref<Entity> _selectedDismantleOverlay;

  std::shared_ptr<GearInstance> _gearInstance;
  bool _offersAscending = false;

  AUTHORED(GearButtonUI, Component, _canAscendIcon, _equippedOverlay, _selectedDismantleOverlay)
};

}  // namespace bk
