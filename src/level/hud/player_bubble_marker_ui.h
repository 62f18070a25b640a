#pragma once

#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace bk {

class Image;
class ISelectable;
class Text;

/// The bubble over the hero or a group of troops. It never leaves the screen, and a tap on it selects its unit.
class PlayerBubbleMarkerUI final : public Component {
 public:
  /// The bubble stays over this point of the world, wherever the unit goes.
  void Setup(Vec2 unitPosition, Picture icon, int amount, ISelectable& unit);
  void UpdatePosition();
  void UpdateAmountText(int amount);

  void Selected();
  void Unselected();
  void OnClickSelectUnit();

 private:
  void OnLateFrame() override;

  Ref<Image> _iconImage;
  Ref<Text> _amountText;
  Ref<Entity> _bubbleMarkerSelectedImage;

  Vec2 _unitPosition{0};
  Ref<ISelectable> _unit;
  /// Any tap on the interface drops the selection first. This keeps the same tap's click from taking it up again.
  bool _unselectedThisFrame = false;

  AUTHORED(PlayerBubbleMarkerUI, Component, _iconImage, _amountText, _bubbleMarkerSelectedImage)
};

}  // namespace bk
