/*
 * Fills the building menu for one spot, either with options to buy or with the name and
 * description of what stands there, and carries out the purchase. Both setups start with Clear,
 * which removes what the last spot left behind. Choosing an option rewrites the texts and the
 * range preview, and buying takes the option chosen last. Each late frame the menu follows its
 * spot on the screen.
 */
#include "level/building/building_menu_ui.h"

#include "combat/buildings/building.h"
#include "core/state/game_manager.h"
#include "core/utilities/my_utilities.h"
#include "engine/content/register.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "level/building/build_spot.h"
#include "level/building/building_option_button_ui.h"
#include "level/hud/level_manager_ui.h"
#include "level/level_manager.h"
#include "meta/town/town_unlock_data.h"

namespace bk {

namespace {

constexpr float kPopScale = 0.8F;
constexpr float kPopSeconds = 0.22F;

}  // namespace

REGISTER_TYPE(BuildingMenuUI, OnClickBuyBuilding)

void BuildingMenuUI::SetupSelectBuildingOptions(BuildSpot& spot, std::vector<BuildingOption> options, int price) {
  // Must come before the new spot is stored, since it hides the range circle of the old one.
  Clear();
  _buildSpot = spot;
  _buildingOptions = std::move(options);
  _buyBuildingPrice = price;

  _optionRow->Show();
  for (int index = 0; index < std::ssize(_buildingOptions); ++index) {
    // There must be a slot for each option: at() throws when the options outnumber the slots.
    Entity& slot = *_buildingOptionPositions.at(index);
    slot.Show();
    auto& button = _buildingOptionButtonPrefab.SpawnUnder(slot);
    button.SetupUI(spot, _buildingOptions[index]);
    button.GetButton().AddListener(this, [this, index] { OnClickBuildOptionButton(index); });
    _spawnedBuildingOptionButtons.emplace_back(button);
  }
  // The first option starts out chosen, which replaces the texts of the last spot. The list must
  // therefore hold at least one option.
  OnClickBuildOptionButton(0);
}

void BuildingMenuUI::SetupShowBuildingStats(BuildSpot& spot, const Building& building) {
  Clear();
  _buildSpot = spot;
  _buyBuildingPrice = 0;
  _buildingNameText->SetText(building.GetDisplayName());
  _buildingDescriptionText->SetText(building.GetDisplayDescription());
  spot.CheckActivateCurrentRangeUI();
}

void BuildingMenuUI::OnClickBuildOptionButton(int index) {
  // On the call from setup both indices are 0, so the button is unselected and then selected
  // again.
  _spawnedBuildingOptionButtons.at(_selectedBuildingOptionIndex)->Unselect();
  _selectedBuildingOptionIndex = index;
  _spawnedBuildingOptionButtons.at(index)->Select();

  const BuildingOption& option = _buildingOptions.at(index);
  std::string description = option.DisplayDescription();
  if (option.IsLocked()) {
    const int required = option.UnlockData()->UpgradesRequired();
    description = MyUtilities::GetLocalizedStringSafe(_upgradesRequiredDescription, {{"upgradesRequired", required}}) +
                  "\n\n" + description;
  }
  _buildingNameText->SetText(option.DisplayName());
  _buildingDescriptionText->SetText(std::move(description));
  _buildingPriceText->SetText(std::to_string(_buyBuildingPrice));
  _buyBuildingButton->GetEntity().SetActive(!option.IsLocked());
  _buildSpot->CheckActivateUpgradeRangeUI(index);
}

void BuildingMenuUI::OnClickBuyBuilding() {
  LevelManager& level = LevelManager::Instance();
  // With a price of 120 and 100 coins, the toast asks for 20 more and the menu stays open.
  if (const int missing = _buyBuildingPrice - level.Money(); missing > 0) {
    GameManager::Instance().SpawnToast(_youNeedCoinsLocalizedString, {{"moneyAmount", missing}});
    return;
  }
  level.AddMoney(-_buyBuildingPrice);
  _buildSpot->Buy(_selectedBuildingOptionIndex);
  // Closed last, because Clear runs when the menu is disabled and resets the chosen index that Buy
  // needs.
  LevelManagerUI::Instance().CloseBuildingMenu();
}

void BuildingMenuUI::Clear() {
  for (const auto& button : std::exchange(_spawnedBuildingOptionButtons, {})) button->GetEntity().Destroy();
  for (const auto& slot : _buildingOptionPositions) slot->Hide();
  _optionRow->Hide();
  _buildingOptions.clear();
  _selectedBuildingOptionIndex = 0;
  _buyBuildingButton->GetEntity().Hide();
  // There is no spot before the first setup. Afterwards it is kept, so GetBuildSpot can still tell
  // the last one.
  if (_buildSpot) _buildSpot->CheckDeactivateRangeUI();
}

void BuildingMenuUI::OnEnable() { PopIn(GetEntity(), kPopScale, kPopSeconds).InRealTime(); }

void BuildingMenuUI::OnLateFrame() {
  if (!_buildSpot) return;
  GetEntity().SetPosition(Camera::Main()->WorldToScreen(_buildSpot->Position()));
  KeepPanelOnScreen();
}

// The panel stands beside the spot, so that what is bought and its range stay in view. It takes the right side unless
// only the left has room.
void BuildingMenuUI::KeepPanelOnScreen() {
  // New texts may have changed the panel's size, which is read below.
  _panel->ForceLayout();
  const Vec2 spot = GetEntity().LocalPosition();
  const Rect screen = Get<RectTransform>().ParentRect()->LocalRect();
  const Vec2 half = _panel->Size() / 2.0F;
  const Vec2 lowest = screen.min + _screenMargin.lowerLeft + half - spot;
  const Vec2 highest = screen.max - _screenMargin.upperRight - half - spot;

  // With an offset of 40 and a half width of 100 the centre lies at 140, or at -140 on the left,
  // so the near edge is 40 from the spot either way.
  Vec2 center = _panelOffset + Vec2(half.x, 0);
  if (center.x > highest.x) center.x = -center.x;
  // The lower left limit is applied last, so it wins when the panel is too large for both.
  _panel->SetAnchoredPosition(glm::max(lowest, glm::min(center, highest)));
}

}  // namespace bk
