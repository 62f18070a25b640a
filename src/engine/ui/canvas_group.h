#pragma once

#include "engine/ui/widget.h"

namespace bk {

/// Fades its subtree, or takes it out of reach. A transparent group still lays out and still catches rays.
class CanvasGroup final : public Widget {
 public:
  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
  bool IsInteractable() const { return _interactable; }
  void SetInteractable(bool interactable) { _interactable = interactable; }
  void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

  /// Whether no group at or above the object forbids input.
  static bool AllowInput(const Entity& entity);

  bool AdmitsRay(Vec2 /*point*/) const override { return _blocksRaycasts; }
  void AdjustBrush(Brush& brush) const override;

 private:
  float _alpha = 1;
  bool _interactable = true;
  bool _blocksRaycasts = true;

  AUTHORED(CanvasGroup, Widget, _alpha, _interactable, _blocksRaycasts)
};

}  // namespace bk
