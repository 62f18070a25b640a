#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace bk {

/// One of the inventory's category tabs.
class SelectGearCateogryButtonUI final : public Component {
 public:
  void Select(bool selected) { Get<Button>().GetImage().SetSprite(selected ? _selected : _default); }

 private:
  Picture _default;
  Picture _selected;

  AUTHORED(SelectGearCateogryButtonUI, Component, _default, _selected)
};

/// The dismantle menu's toggle for all items of one tier. It is off whenever it is shown anew.
class SelectTierGearButtonUI final : public Component {
 public:
  bool IsSelected() const { return _selectedIconImage->IsActiveSelf(); }
  void SetIsSelected(bool selected) { _selectedIconImage->SetActive(selected); }

 private:
  void OnEnable() override { SetIsSelected(false); }

  Ref<Entity> _selectedIconImage;

  AUTHORED(SelectTierGearButtonUI, Component, _selectedIconImage)
};

}  // namespace bk
