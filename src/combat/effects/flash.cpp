/*
 * Writes a flash into a material frame by frame; the short form takes start and length from the
 * curve and hands over to the long one.
 */
#include "combat/effects/flash.h"

#include "engine/base/clock.h"
#include "engine/content/register.h"
#include "engine/render/sprite.h"

namespace bk {
namespace {

constexpr float kRestSeconds = 1;

}  // namespace

REGISTER_TYPE(AnimationCurveHolder)
REGISTER_TYPE(FlashEffect)

Sequence Flash(Ref<Material> material, Color color, const Curve<float>* curve, float start, float seconds) {
  if (material) material->SetColor("_FlashColor", color);
  float elapsed = 0;
  do {
    elapsed += Time::Delta();
    const float progress = seconds > 0 ? Clamp01(elapsed / seconds) : 1;
    // With start 1 and 0.2 seconds, progress at 0.05 is 0.25, so the amount is 0.75 plus a quarter
    // of the curve's value.
    if (material) material->SetFloat("_FlashAmount", std::lerp(start, curve->Evaluate(elapsed), progress));
    co_await NextFrame();
  } while (elapsed < seconds);
}

Sequence Flash(Ref<Material> material, Color color, const Curve<float>* curve) {
  // An empty curve has no last key to read, so its length is 0.
  return Flash(material, color, curve, curve->Evaluate(-kInfinity), curve->IsEmpty() ? 0 : curve->Keys().back().time);
}

Sequence FlashEffect::KeepFlashing() {
  while (true) {
    co_await Flash(Get<Sprite>().GetMaterial(), _flashColor, &_flashCurve, 1, _flashTime);
    co_await Seconds(kRestSeconds);
  }
}

}  // namespace bk
