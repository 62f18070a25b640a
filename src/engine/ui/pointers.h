#pragma once

#include <map>

#include "engine/input/input.h"

namespace bk {

class Canvas;
class Control;
class ScrollView;

/// Turns fingers into the presses and clicks of controls and the drags of scroll views.
class Pointers : public Object {
 public:
  Pointers();

 private:
  /// What one finger went down on.
  struct Touch {
    Ref<Canvas> canvas;
    Ref<Control> control;
    bool overControl = true;
    /// The scroll views at or above it, nearest first, until the finger drags one of them.
    std::vector<Ref<ScrollView>> scrollViews;
    Ref<ScrollView> dragged;
  };

  void Press(const Finger& finger);
  void Move(const Finger& finger, Touch& touch);
  static void Lift(const Finger& finger, const Touch& touch);
  void TryToDrag(const Finger& finger, Touch& touch);

  std::map<FingerId, Touch> _touches;
};

}  // namespace bk
