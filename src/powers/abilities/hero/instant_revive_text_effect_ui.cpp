/*
 * Grows the banner from nothing to its authored size, shrinks it and destroys it, while another
 * entity turns at a steady speed.
 */
#include "powers/abilities/hero/instant_revive_text_effect_ui.h"

#include "engine/animation/tween.h"
#include "engine/base/clock.h"
#include "engine/content/register.h"

namespace bk {
namespace {

constexpr float kScaleSeconds = 0.25F;
constexpr float kShrinkDelay = 1.75F;
constexpr float kLifeSeconds = 2.1F;

}  // namespace

REGISTER_TYPE(InstantReviveTextEffectUI)

void InstantReviveTextEffectUI::OnFirstFrame() {
  Entity& banner = GetEntity();
  // Read before the scale is set to 0, or there would be no size to grow to.
  const float fullScale = banner.LocalScale().x;
  banner.SetLocalScale(0);
  TweenScale(banner, fullScale, kScaleSeconds);
  TweenScale(banner, 0, kScaleSeconds).After(kShrinkDelay);
  // The shrinking ends at 1.75 + 0.25 = 2 seconds, just before this.
  banner.DestroyAfter(kLifeSeconds);
}

void InstantReviveTextEffectUI::OnFrame() {
  const float degrees = _transformToRotate->LocalRotation().Degrees() + _rotationSpeed * Time::Delta();
  _transformToRotate->SetLocalRotation(Rotation(degrees));
}

}  // namespace bk
