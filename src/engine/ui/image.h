#pragma once

#include "engine/render/picture.h"
#include "engine/ui/graphic.h"

namespace bk {

/// A picture over its rectangle, nine-sliced if the art says so. With no picture it is a plain colour.
class Image final : public Graphic {
 public:
  /// How `FillAmount` uncovers it. The radial ones start at the top.
  enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

  const Picture& GetSprite() const { return _sprite; }
  void SetSprite(Picture sprite);
  /// Gives the rectangle the picture's own size.
  void SetNativeSize();

  float FillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }
  void SetGreyscale(bool greyscale) { _greyscale = greyscale; }

  std::optional<Vec2> NaturalSize(std::optional<float> width) const override;
  bool KeepsNaturalSize() const override;
  bool IsBackground() const override { return true; }
  bool CatchesRays() const override { return _raycast; }
  void Draw(DrawList& list, const Brush& brush) const override;

 private:
  Picture _sprite;
  Fill _fill = Fill::FromLeft;
  float _fillAmount = 1;
  /// Scales a nine-slice's borders.
  float _borderScale = 1;
  /// Fits the picture inside the rectangle, unstretched and unsliced.
  bool _keepAspect = false;
  bool _greyscale = false;
  bool _raycast = true;

  AUTHORED(Image, Graphic, _sprite, _fill, _fillAmount, _borderScale, _keepAspect, _greyscale, _raycast)
};

}  // namespace bk
