/*
 * Fills in a popover's texts and places it above the button it belongs to.
 */
#include "level/scenery/popover_ui.h"

#include "engine/content/register.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace bk {

REGISTER_TYPE(PopoverUI)

void PopoverUI::Setup(std::string name, std::string description, const RectTransform& button) {
  GetEntity().SetPosition(button.Position());
  auto& rect = Get<RectTransform>();
  // A button 80 high and an offset of 10 raise it by 50 from the button's position.
  rect.SetAnchoredPosition(rect.AnchoredPosition() + Vec2(0, button.Size().y / 2 + _yOffset));
  _nameText->SetText(std::move(name));
  _descriptionText->SetText(std::move(description));
}

}  // namespace bk
