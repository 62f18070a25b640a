/*
 * Pins a bubble to a fixed world point anew in each late frame, and hands a click on it to the
 * level as a selection of its unit.
 */
#include "level/hud/player_bubble_marker_ui.h"

#include "combat/targeting/selectable.h"
#include "engine/content/register.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "level/hud/screen_pin.h"
#include "level/level_manager.h"

namespace bk {

REGISTER_TYPE(PlayerBubbleMarkerUI, OnClickSelectUnit)

void PlayerBubbleMarkerUI::Setup(Vec2 unitPosition, Picture icon, int amount, ISelectable& unit) {
  _unitPosition = unitPosition;
  // The unit must also be an `Object`: the cast to a reference throws for one that isn't.
  _unit = {&unit, dynamic_cast<const Object&>(unit)};
  _iconImage->SetSprite(icon);
  UpdateAmountText(amount);
  UpdatePosition();
}

void PlayerBubbleMarkerUI::UpdatePosition() { Get<ScreenPin>().PinTo(_unitPosition); }

void PlayerBubbleMarkerUI::UpdateAmountText(int amount) { _amountText->SetText(std::to_string(amount)); }

void PlayerBubbleMarkerUI::Selected() { _bubbleMarkerSelectedImage->Show(); }

void PlayerBubbleMarkerUI::Unselected() {
  _bubbleMarkerSelectedImage->Hide();
  _unselectedThisFrame = true;
}

void PlayerBubbleMarkerUI::OnClickSelectUnit() {
  if (_unit && !_unselectedThisFrame) LevelManager::Instance().HandleSelectUnit(*_unit);
}

void PlayerBubbleMarkerUI::OnLateFrame() {
  UpdatePosition();
  // Cleared only here, so a click that follows the unselection before this point is ignored and
  // later ones select again.
  _unselectedThisFrame = false;
}

}  // namespace bk
