#pragma once

#include "engine/scene/component.h"

namespace bk {

/// Fades out the sprite on its object. The object only lives by night: daybreak destroys it, faded or not.
class FadeSpriteRenderer final : public Component {
 public:
  void Fade() { Run(FadeOut()); }

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  Sequence FadeOut();

  bool _fadeOnStart = false;
  bool _destroyAfterFade = false;
  float _waitBeforeFadeTime = 0;
  float _fadeDuration = 0;

  AUTHORED(FadeSpriteRenderer, Component, _fadeOnStart, _destroyAfterFade, _waitBeforeFadeTime, _fadeDuration)
};

}  // namespace bk
