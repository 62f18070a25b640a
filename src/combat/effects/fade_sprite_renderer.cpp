/*
 * Waits, fades and, if so authored, destroys the object, while a check in every frame ends it as
 * soon as no wave is in progress.
 */
#include "combat/effects/fade_sprite_renderer.h"

#include "engine/animation/tween.h"
#include "engine/content/register.h"
#include "engine/render/sprite.h"
#include "level/waves/wave_manager.h"

namespace bk {

REGISTER_TYPE(FadeSpriteRenderer, Fade)

void FadeSpriteRenderer::OnFirstFrame() {
  if (_fadeOnStart) Fade();
}

void FadeSpriteRenderer::OnFrame() {
  if (!WaveManager::Instance().WaveInProgress()) GetEntity().Destroy();
}

Sequence FadeSpriteRenderer::FadeOut() {
  co_await Seconds(_waitBeforeFadeTime);
  co_await TweenAlpha(Get<Sprite>(), 0, _fadeDuration);
  if (_destroyAfterFade) GetEntity().Destroy();
}

}  // namespace bk
