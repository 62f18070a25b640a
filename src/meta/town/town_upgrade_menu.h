#pragma once

#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace bk {

class MainMenuCameraController;
class TileMap;
class TownUnlockPopupUI;
class TownUpgradeData;
class TownUpgradePopupUI;

/// The town screen. While it is open it has the camera, and a tap on a building opens that building's upgrade.
class TownUpgradeMenu final : public Component {
 public:
  void OpenUpgradePopup(TownUpgradeData& upgrade);

 private:
  void OnEnable() override;
  void OnDisable() override;

  void HandleTap(Vec2 screenPoint);

  Ref<MainMenuCameraController> _cameraController;
  Ref<TileMap> _tilemap;
  Ref<TownUpgradePopupUI> _townUpgradePopup;
  Ref<TownUnlockPopupUI> _townUnlockPopup;
  LayerMask _buildingLayer;
  Vec2 _startPosition{0};
  float _cameraSize = 0;
  float _tabletCameraSize = 0;
  /// What the menu's other screens expect.
  float _cameraSizeWhenClosed = 0;

  AUTHORED(TownUpgradeMenu, Component, _cameraController, _tilemap, _townUpgradePopup, _townUnlockPopup, _buildingLayer,
           _startPosition, _cameraSize, _tabletCameraSize, _cameraSizeWhenClosed)
};

}  // namespace bk
