#pragma once

#include "engine/animation/tween.h"

namespace bk {

class Image;

/// Fills an image at a steady pace, as a display of time going by.
class FillImageTweenUI final : public Component {
 public:
  /// Replaces a fill that is still running.
  void StartFill(float from, float to, float seconds);
  void StopFill() { _tween.Kill(); }

 private:
  Ref<Image> _fillImage;
  Tween _tween;

  AUTHORED(FillImageTweenUI, Component, _fillImage)
};

}  // namespace bk
