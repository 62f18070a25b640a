#pragma once

#include "engine/render/drawable.h"

namespace bk {

/// A soft round pool of light. It lifts the darkness of the `Volume`, so by day it does nothing.
class Light2D final : public Drawable {
 public:
  Light2D() : Drawable(SortingLayer::Light) {}

  /// At 1 the middle has the light's full colour; above that, more of the pool does.
  float Intensity() const { return _intensity; }
  void SetIntensity(float intensity) { _intensity = intensity; }

  void Draw(DrawList& list) override;
  bool MayShowIn(const Rect& view) const override;

 private:
  Rect Reach() const;

  Color _color{1, 0.831F, 0.604F};
  float _intensity = 1;
  /// Where it has fallen to about a third, in world units.
  float _radius = 2.2F;

  AUTHORED(Light2D, Drawable, _color, _intensity, _radius)
};

}  // namespace bk
