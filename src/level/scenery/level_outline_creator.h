#pragma once

#include "engine/scene/component.h"

namespace bk {

class TileMap;

/// Four unseen bars around the ground, beyond which the camera never looks.
class LevelOutlineCreator final : public Component {
 public:
  /// Fits the path-finding grid to the ground, and the bars around that.
  void SetLevelOutlines();

  float LevelOutlineMinX() const { return _levelOutlineLeft->Position().x; }
  float LevelOutlineMaxX() const { return _levelOutlineRight->Position().x; }
  float LevelOutlineMinY() const { return _levelOutlineBottom->Position().y; }
  float LevelOutlineMaxY() const { return _levelOutlineTop->Position().y; }
  Rect Outline() const { return {{LevelOutlineMinX(), LevelOutlineMinY()}, {LevelOutlineMaxX(), LevelOutlineMaxY()}}; }

 private:
  void OnCreate() override;

  void UpdateGridGraph();

  Ref<TileMap> _ground;
  Ref<Entity> _levelOutlineLeft;
  Ref<Entity> _levelOutlineRight;
  Ref<Entity> _levelOutlineTop;
  Ref<Entity> _levelOutlineBottom;
  /// How far the view may reach beyond the ground.
  Vec2 _margin{17, 7};
  float _barThickness = 0.3F;

  AUTHORED(LevelOutlineCreator, Component, _ground, _levelOutlineLeft, _levelOutlineRight, _levelOutlineTop,
           _levelOutlineBottom, _margin, _barThickness)
};

}  // namespace bk
