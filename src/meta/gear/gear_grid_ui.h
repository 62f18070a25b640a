#pragma once

#include <vector>

#include "core/gear/gear_instance.h"
#include "engine/base/event.h"
#include "engine/ui/scroll_view.h"
#include "meta/gear/gear_button_ui.h"

namespace bk {

/// Fills the scroll view on its object with a button for each owned item of a category, in the game's order.
class GearGridUI final : public Component {
 public:
  /// Starts over, scrolled to the top. Category 0 is all gear; any other is the slot of value category - 1.
  void List(int category, GearButtonType type);
  /// Puts the listed items back in order, after one was equipped or changed its tier.
  void Sort();
  void Remove(const GearInstance& gear);
  void Clear();

  /// In the order shown.
  GearList ListedGear() const;
  /// None for an item that isn't listed.
  GearButtonUI* ButtonOf(const GearInstance& gear) const;

  Event<const std::shared_ptr<GearInstance>&> OnGearClicked;

 private:
  int _category = 0;
  std::vector<Ref<GearButtonUI>> _buttons;

  AUTHORED(GearGridUI, Component)
};

}  // namespace bk
