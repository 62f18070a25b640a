#pragma once

#include <vector>

#include "engine/render/drawable.h"

namespace bk {

/// A band through points of the world: plain, or with pictures repeated along it and shown in turn.
class LineRenderer final : public Drawable {
 public:
  LineRenderer() : Drawable(SortingLayer::Effects) {}

  const std::vector<Vec2>& Points() const { return _points; }
  void SetPoints(std::vector<Vec2> points) { _points = std::move(points); }

  void Draw(DrawList& list) override;

 private:
  std::vector<Vec2> _points;
  float _width = 0.1F;
  Color _color;
  Blend _blend = Blend::Normal;
  std::vector<Picture> _sprites;
  float _framesPerSecond = 12;

  AUTHORED(LineRenderer, Drawable, _points, _width, _color, _blend, _sprites, _framesPerSecond)
};

}  // namespace bk
