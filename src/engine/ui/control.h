#pragma once

#include "engine/ui/widget.h"

namespace bk {

/// A widget that can be pressed. A press goes to the nearest control at or above the frontmost object that it hits.
class Control : public Widget {
 public:
  /// Its own switch.
  bool IsInteractable() const { return _interactable; }
  void SetInteractable(bool interactable) { _interactable = interactable; }
  /// Running, interactable, settled, and in no group that isn't interactable.
  bool AcceptsInput() const;
  /// Whether it has been shown, with no press landing on it, for as long as it asks.
  bool IsSettled() const;
  /// For a press that landed on it before it had settled: it waits its whole time again.
  void Unsettle();

  bool CatchesRays() const override { return true; }

  /// Each press is followed by one release, whether the finger lifts or a scroll view takes it.
  virtual void OnPointerDown() {}
  virtual void OnPointerUp() {}
  /// The finger that holds it slid off, or came back.
  virtual void OnPointerExit() {}
  virtual void OnPointerReturn() {}
  /// The finger lifted over it. Comes after the release.
  virtual void OnPointerClick() {}

 protected:
  void OnEnable() override { Unsettle(); }

 private:
  bool _interactable = true;
  /// In seconds of real time, which a finger keeps to at any speed of the game. For a control that comes up where the
  /// player may still be tapping at something else: it takes no press until it has been left alone this long.
  float _settle = 0;
  double _settlesAt = 0;

  AUTHORED(Control, Widget, _interactable, _settle)
};

}  // namespace bk
