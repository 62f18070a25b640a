/*
 * Starts two endless tweens per beam, one on its alpha and one on its height, which share a
 * duration and so stay in step.
 */
#include "meta/reveal/chest_shine_tween.h"

#include "engine/animation/tween.h"
#include "engine/content/register.h"

namespace bk {

REGISTER_TYPE(ChestShineTween)

void ChestShineTween::OnFirstFrame() {
  for (const auto& shine : _shines) AnimateShine(*shine);
}

void ChestShineTween::AnimateShine(Image& shine) const {
  // Scaling to the beam's own x leaves its width as authored.
  Entity& beam = shine.GetEntity();
  for (const Tween& tween : {TweenAlpha(shine, _fadeMin, _duration),
                             TweenScale(beam, Vec2(beam.LocalScale().x, _scaleAmountY), _duration)}) {
    tween.WithEase(Ease::InOutSine).Looping(Tween::Loop::Yoyo).OwnedBy(*this);
  }
}

}  // namespace bk
