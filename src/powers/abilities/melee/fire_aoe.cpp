/*
 * Runs three tweens on the pool's sprite from its first frame: a fade in, a fade out, and a throb
 * between its own colour and `_endColor`.
 */
#include "powers/abilities/melee/fire_aoe.h"

#include "engine/animation/tween.h"
#include "engine/content/register.h"
#include "engine/render/sprite.h"

namespace bk {
namespace {

constexpr float kFadeSeconds = 0.2F;
constexpr float kLookSeconds = 5;

}  // namespace

REGISTER_TYPE(FireAOE)

void FireAOE::OnFirstFrame() {
  auto& sprite = Get<Sprite>();
  sprite.SetAlpha(0);
  TweenAlpha(sprite, 1, kFadeSeconds).WithEase(Ease::Linear);
  // Starts at 5 - 0.2 = 4.8 seconds, so that the sprite is gone at 5.
  TweenAlpha(sprite, 0, kFadeSeconds).WithEase(Ease::Linear).After(kLookSeconds - kFadeSeconds);

  // The alpha is left to the fades.
  const auto throb = [&sprite, from = sprite.GetColor(), to = _endColor](float t) {
    sprite.SetColor((from * (1 - t) + to * t).WithAlpha(sprite.Alpha()));
  };
  Tween(sprite, _changeColorTime, throb).WithEase(Ease::InOutSine).After(kFadeSeconds).Looping(Tween::Loop::Yoyo);
}

}  // namespace bk
