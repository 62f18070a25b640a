#pragma once

#include "engine/base/color.h"
#include "engine/ui/widget.h"

namespace bk {

/// What images and texts have in common.
class Graphic : public Widget {
 public:
  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  float Alpha() const { return _color.a; }
  void SetAlpha(float alpha) { _color.a = alpha; }

 private:
  Color _color;

  AUTHORED(Graphic, Widget, _color)
};

}  // namespace bk
