/*
 * Builds a canvas from YAML and plays finger events on it in screen pixels, running a frame after
 * each event so that the next step sees its effect.
 */
#pragma once

#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"
#include "support/engine_fixture.h"

namespace bk {

MATCHER_P2(IsNear, x, y, "") {
  *result_listener << "(" << arg.x << ", " << arg.y << ")";
  return Distance(arg, Vec2(x, y)) < 0.1F;
}

/// A canvas on a 1280 x 720 screen, where a unit is two pixels.
class CanvasFixture : public EngineFixture {
 protected:
  using Phase = platform::FingerEvent::Phase;

  // The children must be indented, as they go under a "children:" key. A second call leaves the
  // earlier canvas in the world, so hide that one first if it would draw or catch touches.
  void MakeCanvas(const std::string& children) { canvas = &SpawnYaml("Canvas: {}\nchildren:\n" + children); }
  template <class T = RectTransform>
  T& At(std::string_view path) {
    // The path must exist, since the result of the search is used unchecked.
    return canvas->FindChild(path)->Get<T>();
  }

  void Touch(Phase phase, Vec2 point, FingerId finger = 0) {
    Input::Instance().Push(platform::FingerEvent{phase, finger, point});
    Frames();
  }
  void Tap(Vec2 point) {
    Touch(Phase::Down, point);
    Touch(Phase::Up, point);
  }

  Entity* canvas = nullptr;
};

}  // namespace bk
