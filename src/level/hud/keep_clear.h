#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/anchors.h"

namespace bk {

/// Marks a rectangle, on the HUD or in the world, that pinned markers step aside for. On an object without a rectangle
/// it is the box around the pictures that stand there: a building or a unit and what it carries, less its shadow, its
/// rings and its bars.
class KeepClear final : public Component {
 public:
  /// `World` is for what has a place in the world: signs, buildings and the units that a tap picks.
  enum class Priority { WaveMarker, World, UnitMarker, Control };

  /// In pixels.
  Rect ScreenBounds() const;
  /// A marker that has to keep to an edge goes before those of its priority that may step aside anywhere.
  void SetKeptToAnEdge(bool kept) { _keptToAnEdge = kept; }
  /// The screen bounds of all that is shown with a higher priority, or with the same one and kept to an edge where this
  /// isn't, or else for longer.
  std::vector<Rect> ThoseAhead() const;
  /// Of those, what it keeps off even when there is no room: the controls and the markers, which it would hide or be
  /// hidden by. It may lie over the world.
  std::vector<Rect> ThoseItMustKeepOff() const;

 private:
  void OnEnable() override { _shown.push_back(this); }
  void OnDisable() override { std::erase(_shown, this); }

  /// In the world.
  Rect StandingBounds() const;
  /// The screen bounds of those shown that pass the test, which is given a priority and whether that goes first among
  /// those of its priority.
  std::vector<Rect> Those(const std::function<bool(Priority, bool)>& pass) const;

  /// Oldest first.
  static inline std::vector<const KeepClear*> _shown;

  Priority _priority = Priority::Control;
  /// From its rectangle to what is drawn.
  Insets _inset;
  bool _keptToAnEdge = false;

  AUTHORED(KeepClear, Component, _priority, _inset)
};

}  // namespace bk
