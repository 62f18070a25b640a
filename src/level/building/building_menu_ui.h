#pragma once

#include <vector>

#include "combat/buildings/building_option.h"
#include "engine/content/template.h"
#include "engine/scene/component.h"
#include "engine/ui/anchors.h"

namespace bk {

class BuildSpot;
class Building;
class BuildingOptionButtonUI;
class Button;
class RectTransform;
class Text;

/// The panel that offers a spot's options and buys one, or tells what stands there. The HUD shows and hides it.
class BuildingMenuUI final : public Component {
 public:
  /// The spot that it is, or last was, about.
  BuildSpot* GetBuildSpot() const { return _buildSpot; }

  /// The most options that it can show.
  int SlotCount() const { return static_cast<int>(_buildingOptionPositions.size()); }

  void SetupSelectBuildingOptions(BuildSpot& spot, std::vector<BuildingOption> options, int price);
  void SetupShowBuildingStats(BuildSpot& spot, const Building& building);

  void OnClickBuildOptionButton(int index);
  void OnClickBuyBuilding();

 private:
  void OnEnable() override;
  void OnLateFrame() override;
  void OnDisable() override { Clear(); }
  void Clear();
  void KeepPanelOnScreen();

  LocalizedString _youNeedCoinsLocalizedString;
  LocalizedString _upgradesRequiredDescription;
  Template<BuildingOptionButtonUI> _buildingOptionButtonPrefab;
  /// One slot for each option; those not needed are hidden.
  std::vector<Ref<Entity>> _buildingOptionPositions;
  Ref<Entity> _optionRow;
  Ref<Text> _buildingNameText;
  Ref<Text> _buildingDescriptionText;
  Ref<Button> _buyBuildingButton;
  Ref<Text> _buildingPriceText;
  Ref<RectTransform> _panel;
  /// In canvas units: from the spot to the panel's near edge, and the least from the panel to the screen's edge.
  Vec2 _panelOffset{0};
  Insets _screenMargin;

  Ref<BuildSpot> _buildSpot;
  int _buyBuildingPrice = 0;
  std::vector<BuildingOption> _buildingOptions;
  std::vector<Ref<BuildingOptionButtonUI>> _spawnedBuildingOptionButtons;
  int _selectedBuildingOptionIndex = 0;

  AUTHORED(BuildingMenuUI, Component, _youNeedCoinsLocalizedString, _upgradesRequiredDescription,
           _buildingOptionButtonPrefab, _buildingOptionPositions, _optionRow, _buildingNameText,
           _buildingDescriptionText, _buyBuildingButton, _buildingPriceText, _panel, _panelOffset, _screenMargin)
};

}  // namespace bk
