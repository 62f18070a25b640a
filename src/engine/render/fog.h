#pragma once

#include "engine/render/drawable.h"

namespace bk {

/// Banks of mist that drift over the whole world. They gather slowly once it is shown.
class Fog final : public Drawable {
 public:
  Fog() : Drawable(SortingLayer::Fog) {}

  void Draw(DrawList& list) override;

 private:
  void OnEnable() override;

  Color _color{0.659F, 0.722F, 1, 0.16F};
  Vec2 _bankSize{11, 3.5F};
  /// World units a second.
  Vec2 _drift{0.35F, 0.04F};
  float _gatherSeconds = 2;
  double _shownAt = 0;

  AUTHORED(Fog, Drawable, _color, _bankSize, _drift, _gatherSeconds)
};

}  // namespace bk
