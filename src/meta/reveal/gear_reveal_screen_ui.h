#pragma once

#include <memory>

#include "engine/ui/text.h"
#include "meta/gear/gear_button_ui.h"
#include "meta/reveal/reveal_screen_ui.h"

namespace bk {

/// A reveal whose result is an item, which a tap opens for reading.
class GearRevealScreenUI : public RevealScreenUI {
 protected:
  void SetGear(const std::shared_ptr<GearInstance>& gear);
  GearButtonUI& GearButton() const { return *_gearButton; }

 private:
  Ref<GearButtonUI> _gearButton;
  Ref<Text> _gearNameText;
  Ref<Text> _gearTierText;

  AUTHORED(GearRevealScreenUI, RevealScreenUI, _gearButton, _gearNameText, _gearTierText)
};

}  // namespace bk
