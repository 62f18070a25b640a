/*
 * Draws a picture whole, nine-sliced, cut to a straight part or swept around its centre, depending
 * on the fill and the art. Partial fills are worked out in shares of the rectangle, from (0, 0) at
 * the lower left to (1, 1), and only then handed to the draw list. The picture also supplies the
 * natural size that layout asks for, which is why a new one refreshes the rectangle.
 */
#include "engine/ui/image.h"

#include <utility>

#include "engine/content/register.h"
#include "engine/ui/brush.h"
#include "engine/ui/canvas.h"

namespace bk {
namespace {

using Fill = Image::Fill;

// The smaller scale wins: a 20 by 20 shape in a 100 by 50 rectangle becomes 50 by 50, centred.
Rect FitInside(const Rect& rect, Vec2 shape) {
  const Vec2 scale = rect.Size() / shape;
  return Rect::Around(rect.Center(), shape * std::min(scale.x, scale.y));
}

/// The part that a linear fill uncovers, as shares of the rectangle.
Rect LinearPart(Fill fill, float amount) {
  // The radial fills match none of these cases and keep the whole. FromRight at 0.25 leaves x from
  // 0.75 to 1.
  Rect part{Vec2(0), Vec2(1)};
  if (fill == Fill::FromLeft) part.max.x = amount;
  if (fill == Fill::FromRight) part.min.x = 1 - amount;
  if (fill == Fill::FromBottom) part.max.y = amount;
  if (fill == Fill::FromTop) part.min.y = 1 - amount;
  return part;
}

/// An eighth at a time: each is a triangle from the centre to one edge.
void AddSweep(DrawList& list, Picture picture, const Rect& rect, float amount, bool clockwise, const Paint& paint) {
  // Dividing by the longer component puts the point on the border of the unit square: 0 eighths
  // give the middle of the top edge, 1 gives a corner.
  const auto onEdge = [clockwise](float eighths) {
    const Vec2 direction = DirectionOf(90 + eighths * (clockwise ? -45.0F : 45.0F));
    return 0.5F + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y)));
  };
  // An amount of 0.3 is 2.4 eighths: two full triangles and one from 2 to 2.4. Steps end at the
  // corners, so no triangle cuts one off.
  for (int i = 0; static_cast<float>(i) < amount * 8; ++i) {
    const auto from = static_cast<float>(i);
    const std::array outline{Vec2(0.5F), onEdge(from), onEdge(std::min(from + 1, amount * 8))};
    list.AddPicturePart(picture, rect, outline, paint);
  }
}

}  // namespace

REGISTER_TYPE(Image, SetSprite)

void Image::SetSprite(Picture sprite) {
  if (std::exchange(_sprite, sprite) != sprite) GetRectTransform().Refresh();
}

void Image::SetNativeSize() {
  if (_sprite) GetRectTransform().SetSize(_sprite.Size() / Canvas::kArtScale);
}

std::optional<Vec2> Image::NaturalSize(std::optional<float> width) const {
  if (!_sprite) return std::nullopt;
  const Vec2 native = _sprite.Size() / Canvas::kArtScale;
  // Given a width, unsliced art keeps its proportions: 64 by 32 at a width of 32 is 16 high.
  // Sliced art can stretch, so it reports its own size whatever the width.
  return width && !_sprite.IsSliced() ? native * (*width / native.x) : native;
}

bool Image::KeepsNaturalSize() const { return _sprite && !_sprite.IsSliced() && !_keepAspect; }

void Image::Draw(DrawList& list, const Brush& brush) const {
  Rect rect = GetRectTransform().LocalRect();
  if (_fillAmount <= 0 || Alpha() <= 0 || rect.Size().x <= 0 || rect.Size().y <= 0) return;
  if (_keepAspect && _sprite) rect = FitInside(rect, _sprite.Size());
  Paint paint = brush.PaintFor(GetColor());
  paint.greyscale |= _greyscale;

  const Rect part = LinearPart(_fill, _fillAmount);
  // The sweep comes before slicing, so a radial fill below 1 draws even sliced art unsliced. At 1
  // it falls through to the cases below.
  if (_fillAmount < 1 && (_fill == Fill::Clockwise || _fill == Fill::CounterClockwise)) {
    AddSweep(list, _sprite, rect, _fillAmount, _fill == Fill::Clockwise, paint);
  } else if (_sprite.IsSliced() && !_keepAspect) {
    // Shortened rather than cut, so that a bar keeps its round end.
    const Rect filled{rect.min + rect.Size() * part.min, rect.min + rect.Size() * part.max};
    list.AddSliced(_sprite, filled, _borderScale / Canvas::kArtScale, paint);
  } else if (_fillAmount < 1) {
    // The corners run round the part from the lower left, by way of the lower right.
    const std::array outline{part.min, Vec2(part.max.x, part.min.y), part.max, Vec2(part.min.x, part.max.y)};
    list.AddPicturePart(_sprite, rect, outline, paint);
  } else {
    list.AddPicture(_sprite, rect, paint);
  }
}

}  // namespace bk
