/*
 * Drives an image's fill with a single linear tween.
 */
#include "combat/effects/fill_image_tween_ui.h"

#include "engine/content/register.h"
#include "engine/ui/image.h"

namespace bk {

REGISTER_TYPE(FillImageTweenUI)

void FillImageTweenUI::StartFill(float from, float to, float seconds) {
  // Two live tweens would both write the fill amount, so the old one goes first.
  StopFill();
  _fillImage->SetFillAmount(from);
  _tween = TweenProperty(*_fillImage, &Image::FillAmount, &Image::SetFillAmount, to, seconds);
  _tween.WithEase(Ease::Linear).OwnedBy(*this);
}

}  // namespace bk
