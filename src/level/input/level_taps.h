#pragma once

#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace bk {

class ISelectable;

/// Decides what a tap on the level means: picking a unit, sending it somewhere, or opening a build spot.
class LevelTaps final : public Component {
 public:
  void HandleSelectUnit(ISelectable& unit);
  ISelectable* CurrentSelectedUnit() const { return _currentSelectedUnit; }

 private:
  void OnFirstFrame() override;

  void HandleTap(Vec2 screenPoint);
  void TapWorld(Vec2 point);
  void DropSelection();

  LayerMask _unitLayer;
  LayerMask _buildingLayer;
  LayerMask _obstacleLayer;

  Ref<ISelectable> _currentSelectedUnit;

  AUTHORED(LevelTaps, Component, _unitLayer, _buildingLayer, _obstacleLayer)
};

}  // namespace bk
