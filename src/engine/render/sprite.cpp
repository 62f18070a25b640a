/*
 * Places a picture in the world and adds it to a draw list. The placement is built up from the
 * object's transform, the flips and then the poser's pose, and LocalRect gives the box that it is
 * applied to. Culling, bounds and drawing all start from these two. Draw lays the outline's copies
 * down first and the picture over them, with AddShape choosing the fill for both.
 */
#include "engine/render/sprite.h"

#include "engine/content/register.h"

namespace bk {
namespace {

/// In world units.
constexpr float kOutlineWidth = 0.055F;
constexpr int kOutlineCopies = 8;

}  // namespace

REGISTER_TYPE(Sprite)

Rect Sprite::LocalRect() const {
  // A set size keeps the pivot at the same share of the picture. With a canvas of 64 by 128, pivot
  // (32, 0) and size (2, 2), the box runs from (-1, 0) to (1, 2). Without a picture there is no
  // size to divide by.
  if (!_size || !_sprite) return _sprite.WorldRect();
  const Vec2 min = -_sprite.Pivot() / _sprite.Size() * *_size;
  return {min, min + *_size};
}

Affine Sprite::RestingPlacement() const {
  Affine placement = GetEntity().LocalToWorld();
  if (_flipX) placement.x = -placement.x;
  if (_flipY) placement.y = -placement.y;
  return placement;
}

Affine Sprite::Placement() const {
  // The pose applies first, so a flip mirrors the pose's movement too.
  const Affine placement = RestingPlacement();
  return _poser ? placement * _poser->Pose() : placement;
}

Rect Sprite::Bounds() const { return BoundsAt(Placement()); }

Rect Sprite::RestingBounds() const { return BoundsAt(RestingPlacement()); }

Rect Sprite::BoundsAt(const Affine& placement) const {
  const Rect rect = LocalRect();
  // The sum of the absolute axes gives the upright box without mapping four corners: a 2 by 1 box
  // turned by 90 degrees comes out as 1 by 2.
  return Rect::Around(placement.Point(rect.Center()),
                      glm::abs(placement.x) * rect.Size().x + glm::abs(placement.y) * rect.Size().y);
}

bool Sprite::MayShowIn(const Rect& view) const {
  if (!_sprite || _color.a <= 0) return false;
  if (!_poser) return Bounds().Overlaps(view);
  // A box that holds it in any pose, so that the pose is worked out only for what is drawn.
  const Affine& place = GetEntity().LocalToWorld();
  const Rect rect = LocalRect();
  // The larger absolute values reach the corner farthest from the pivot: for (-1, 0) to (1, 2)
  // that is (1, 2), about 2.24 away. Flips can't change this, so they are left out.
  const float reach = _poser->Reach(Length(glm::max(glm::abs(rect.min), glm::abs(rect.max))));
  return Rect::Around(place.origin, (glm::abs(place.x) + glm::abs(place.y)) * 2.0F * reach).Overlaps(view);
}

void Sprite::Draw(DrawList& list) {
  const Affine placement = Placement();
  // An outline is the picture's silhouette, drawn behind it a little way off in every direction.
  if (_material._outline > 0) {
    const Paint silhouette{.color = kWhite.WithAlpha(_color.a * _material._outlineColor.a),
                           .flash = _material._outlineColor.WithAlpha(1)};
    for (int i = 0; i < kOutlineCopies; ++i) {
      // The offset is added in world space, so the outline is equally wide however the sprite is
      // scaled or turned.
      const Vec2 offset = DirectionOf(360.0F * static_cast<float>(i) / kOutlineCopies) * kOutlineWidth;
      list.SetTransform({placement.x, placement.y, placement.origin + offset});
      AddShape(list, silhouette);
    }
  }
  list.SetTransform(placement);
  AddShape(list, {.color = _color,
                  .blend = _blend,
                  .night = _night,
                  .freeze = _material._freezeEffect,
                  .flash = _material._flashColor.WithAlpha(_material._flashAmount * Clamp01(_material._flashColor.a))});
}

void Sprite::AddShape(DrawList& list, const Paint& paint) const {
  constexpr float kUnitsPerPixel = 1 / Picture::kPixelsPerWorldUnit;
  switch (_fill) {
    case Fill::Stretched:
      return list.AddPicture(_sprite, LocalRect(), paint);
    case Fill::Sliced:
      return list.AddSliced(_sprite, LocalRect(), kUnitsPerPixel, paint);
    case Fill::Tiled:
      return list.AddTiled(_sprite, LocalRect(), kUnitsPerPixel, paint);
  }
}

}  // namespace bk
