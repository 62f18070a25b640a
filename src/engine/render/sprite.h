#pragma once

#include "engine/render/drawable.h"
#include "engine/render/material.h"

namespace bk {

/// What moves a sprite's drawing alone, about its pivot and before the flips. It is asked only when that is needed.
class Poser {
 public:
  virtual Affine Pose() const = 0;
  /// A distance from the pivot that the pose keeps a point within, if it lay within `radius` of it.
  virtual float Reach(float radius) const = 0;

 protected:
  ~Poser() = default;
};

/// Shows a picture in the world, with its pivot on the object.
class Sprite final : public Drawable {
 public:
  /// How the picture fills a `Size` other than its own.
  enum class Fill : std::uint8_t { Stretched, Sliced, Tiled };

  Picture GetSprite() const { return _sprite; }
  void SetSprite(Picture picture) { _sprite = picture; }
  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  float Alpha() const { return _color.a; }
  void SetAlpha(float alpha) { _color.a = alpha; }
  void SetFlipX(bool flip) { _flipX = flip; }
  bool FlipY() const { return _flipY; }
  void SetFlipY(bool flip) { _flipY = flip; }
  /// In its object's units; the picture's own unless one is set.
  Vec2 Size() const { return _size.value_or(_sprite.WorldRect().Size()); }
  void SetSize(Vec2 size) { _size = size; }
  Material& GetMaterial() { return _material; }
  void SetPoser(Ref<const Poser> poser) { _poser = poser; }

  /// The upright box around the picture's canvas, in the world.
  Rect Bounds() const;
  /// The same box without the pose, which stays put while the picture hops, sways or turns.
  Rect RestingBounds() const;

  void Draw(DrawList& list) override;
  bool MayShowIn(const Rect& view) const override;

 private:
  Rect LocalRect() const;
  /// Its object's transform and the flips.
  Affine RestingPlacement() const;
  Affine Placement() const;
  Rect BoundsAt(const Affine& placement) const;
  void AddShape(DrawList& list, const Paint& paint) const;

  Picture _sprite;
  Color _color;
  bool _flipX = false;
  bool _flipY = false;
  Blend _blend = Blend::Normal;
  Fill _fill = Fill::Stretched;
  /// How much of the night's darkness falls on it: 1 for scenery, 0.25 for units, 0 for what shines.
  float _night = 1;
  std::optional<Vec2> _size;
  Material _material;
  Ref<const Poser> _poser;

  AUTHORED(Sprite, Drawable, _sprite, _color, _flipX, _flipY, _blend, _fill, _night, _size)
};

}  // namespace bk
