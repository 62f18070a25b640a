#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/anchors.h"

namespace bk {

/// Marks a rectangle, on the HUD or in the world, that pinned markers step aside for.
class KeepClear final : public Component {
 public:
  enum class Priority { WaveMarker, Sign, UnitMarker, Control };

  /// In pixels.
  Rect ScreenBounds() const;
  /// The screen bounds of all that is shown with a higher priority, or with the same one and for longer.
  std::vector<Rect> ThoseAhead() const;

 private:
  void OnEnable() override { _shown.push_back(this); }
  void OnDisable() override { std::erase(_shown, this); }

  /// Oldest first.
  static inline std::vector<const KeepClear*> _shown;

  Priority _priority = Priority::Control;
  /// From its rectangle to what is drawn.
  Insets _inset;

  AUTHORED(KeepClear, Component, _priority, _inset)
};

}  // namespace bk
