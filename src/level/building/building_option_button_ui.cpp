#include "level/building/building_option_button_ui.h"

#include "combat/buildings/altar_data.h"
#include "engine/content/register.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "level/building/build_spot.h"

namespace bk {

namespace {

constexpr Color kLockedIconColor{1, 1, 1, 0.4F};

}  // namespace

REGISTER_TYPE(BuildingOptionButtonUI)

void BuildingOptionButtonUI::SetupUI(const BuildSpot& spot, const BuildingOption& option) {
  const bool showsEnemy = As<AltarData>(&spot.GetBuildingData()) != nullptr;
  _altarEnemyBubbleImage->GetEntity().SetActive(showsEnemy);
  _buildingIconImage->SetSprite(option.Icon());
  if (showsEnemy) {
    // At their own sizes a runner looks smaller than a brute, but a wyvern would cover the next button.
    RectTransform& icon = _buildingIconImage->GetRectTransform();
    const Vec2 room = icon.Size();
    _buildingIconImage->SetNativeSize();
    icon.SetSize(glm::min(icon.Size(), room));
  }

  _button->GetImage().SetGreyscale(option.IsLocked());
  _lockIcon->SetActive(option.IsLocked());
  if (option.IsLocked()) _buildingIconImage->SetColor(kLockedIconColor);
}

}  // namespace bk
