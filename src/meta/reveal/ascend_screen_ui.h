#pragma once

#include "meta/reveal/gear_reveal_screen_ui.h"

namespace bk {

/// Presents an item at the tier that it has just reached.
class AscendScreenUI final : public GearRevealScreenUI {
 public:
  void Setup(const std::shared_ptr<GearInstance>& gear) { SetGear(gear); }

  AUTHORED(AscendScreenUI, GearRevealScreenUI)
};

}  // namespace bk
