/*
 * Declares the popup for a single item, which its owner spawns, fills through Setup and can watch
 * through OnClosed. The authored references are the widgets to fill and the prefabs to spawn,
 * while the item and its ownership arrive at run time.
 */
#pragma once

#include <memory>

#include "core/gear/gear_instance.h"
#include "engine/base/event.h"
#include "engine/content/template.h"
#include "engine/text/localized_string.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "meta/gear/gear_button_type.h"

namespace bk {

class AbilityBoxUI;
class AscendScreenUI;
class GearTileUI;

/// All about one item: its stat, its ability tier by tier and, for one that is owned, ascending and equipping.
class GearPopupUI final : public Component {
 public:
  void Setup(std::shared_ptr<GearInstance> gear, GearButtonType type);

  void OnClickAscend();
  void OnClickEquip();
  void Destroy();

  // Null until Setup has run.
  const std::shared_ptr<GearInstance>& GetGearInstance() const { return _gearInstance; }
  Button& EquipButton() const { return *_equipButton; }

  // Comes from Destroy, so equipping raises it too, after the new gear is in place.
  Event<> OnClosed;

 private:
  void SpawnAbilityBoxes();
  void UpdateUI();

  LocalizedString _notEnoughRunicEssenceLocalizedString;
  Ref<GearTileUI> _gearTile;
  Ref<Text> _gearNameText;
  Ref<Text> _currentTierText;
  Ref<Image> _currentTierStatIconImage;
  Ref<Text> _currentTierStatText;
  Ref<Text> _gearDescriptionText;
  Ref<ScrollView> _abilityBoxes;
  Template<AbilityBoxUI> _abilityBoxPrefab;
  Ref<Entity> _ascendButton;
  Ref<Text> _ascendPriceText;
  Template<AscendScreenUI> _ascendScreenPrefab;
  Ref<Button> _equipButton;

  std::shared_ptr<GearInstance> _gearInstance;
  // False for the NotOwned type, which hides both the ascend and the equip button.
  bool _isOwned = false;

  // _gearInstance and _isOwned are left out, since Setup supplies them.
  AUTHORED(GearPopupUI, Component, _notEnoughRunicEssenceLocalizedString, _gearTile, _gearNameText, _currentTierText,
           _currentTierStatIconImage, _currentTierStatText, _gearDescriptionText, _abilityBoxes, _abilityBoxPrefab,
           _ascendButton, _ascendPriceText, _ascendScreenPrefab, _equipButton)
};

}  // namespace bk
