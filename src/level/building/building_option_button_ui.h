/*
 * Declares the button for one building option, which SetupUI fills, while the menu itself
 * remembers which button is chosen.
 */
#pragma once

#include "engine/scene/component.h"

namespace bk {

class BuildSpot;
class BuildingOption;
class Button;
class Image;

/// One option's button in the building menu.
class BuildingOptionButtonUI final : public Component {
 public:
  Button& GetButton() const { return *_button; }

  void SetupUI(const BuildSpot& spot, const BuildingOption& option);
  void Select() { _selectedOutline->Show(); }
  void Unselect() { _selectedOutline->Hide(); }

 private:
  Ref<Button> _button;
  Ref<Image> _altarEnemyBubbleImage;
  // For an altar's options, its size before setup is the most that the enemy's picture may take.
  Ref<Image> _buildingIconImage;
  Ref<Entity> _selectedOutline;
  Ref<Entity> _lockIcon;

  AUTHORED(BuildingOptionButtonUI, Component, _button, _altarEnemyBubbleImage, _buildingIconImage, _selectedOutline,
           _lockIcon)
};

}  // namespace bk
