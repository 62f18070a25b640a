#pragma once

#include <cstdint>

#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

namespace bk {

/// From the back to the front.
enum class SortingLayer : std::uint8_t {
  Backdrop,
  Ground,
  /// What lies flat on the ground: bridges, fields, stains, range rings.
  Decals,
  Shadows,
  /// What stands on the ground: buildings, units, trees.
  Default,
  Air,
  Effects,
  Fog,
  /// Bars, numbers and menus that belong to a place in the world.
  Overlay,
  /// Not seen itself: it is drawn into the light that falls on the layers above.
  Light,
  /// Drawn last, in screen pixels, beyond the reach of the camera and the night.
  Screen,
};

/// A component with a place in the drawing order: by layer, then by order, then the lower in the world the nearer, and
/// last in order of creation.
class Sorted : public Component {
 public:
  SortingLayer GetSortingLayer() const { return _sortingLayer; }
  int SortingOrder() const { return _sortingOrder; }
  /// The height in the world that it is sorted at.
  float Depth() const { return Position().y + _depthOffset; }
  /// Rises with each one created.
  std::uint32_t Serial() const { return _serial; }

 protected:
  explicit Sorted(SortingLayer layer);

  int CreationOrder() const override { return kEngineOrder; }

 private:
  SortingLayer _sortingLayer;
  int _sortingOrder = 0;
  float _depthOffset = 0;
  std::uint32_t _serial;

  AUTHORED(Sorted, Component, _sortingLayer, _sortingOrder, _depthOffset)
};

/// Makes everything of its own layer on and below its object sort as one thing, so that nobody steps between a rider
/// and the mount. Inside it only order and creation count. A group within a group adds its order to its members'.
class SortingGroup final : public Sorted {
 public:
  SortingGroup() : Sorted(SortingLayer::Default) {}

  AUTHORED(SortingGroup, Sorted)
};

/// Anything that is drawn while it is live. A class that overrides `OnEnable` or `OnDisable` calls these too.
class Drawable : public Sorted {
 public:
  /// Adds its shapes. The list starts with its object's transform and no clip. It is only called for frames that are
  /// shown, so the game must not depend on it.
  virtual void Draw(DrawList& list) = 0;
  /// False saves sorting and drawing it. `view` is in the space of its pass.
  virtual bool MayShowIn(const Rect& /*view*/) const { return true; }

 protected:
  explicit Drawable(SortingLayer layer = SortingLayer::Default) : Sorted(layer) {}

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Renderer;

  std::size_t _slot = 0;

  AUTHORED(Drawable, Sorted)
};

}  // namespace bk
