#pragma once

#include "engine/ui/widget.h"

namespace bk {

/// A widget that can be pressed. A press goes to the nearest control at or above the frontmost object that it hits.
class Control : public Widget {
 public:
  /// Its own switch.
  bool IsInteractable() const { return _interactable; }
  void SetInteractable(bool interactable) { _interactable = interactable; }
  /// Running, interactable, and in no group that isn't.
  bool AcceptsInput() const;

  bool CatchesRays() const override { return true; }

  /// Each press is followed by one release, whether the finger lifts or a scroll view takes it.
  virtual void OnPointerDown() {}
  virtual void OnPointerUp() {}
  /// The finger that holds it slid off, or came back.
  virtual void OnPointerExit() {}
  virtual void OnPointerReturn() {}
  /// The finger lifted over it. Comes after the release.
  virtual void OnPointerClick() {}

 private:
  bool _interactable = true;

  AUTHORED(Control, Widget, _interactable)
};

}  // namespace bk
