/*
 * Fills in one of two prepared texts and runs a shared sequence that grows it, shrinks it back and
 * fades it.
 */
#include "combat/effects/damage_text_canvas_ui.h"

#include "engine/animation/tween.h"
#include "engine/content/register.h"
#include "engine/ui/text.h"

namespace bk {
namespace {

constexpr Color kCriticalColor{1, 0.92156863F, 0.015686275F};
constexpr float kCriticalScale = 1.5F;
constexpr float kPopScale = 1.5F;
constexpr float kPopSeconds = 0.15F;
constexpr float kFadeSeconds = 0.2F;
constexpr float kLifeSeconds = 2;

}  // namespace

REGISTER_TYPE(DamageTextCanvasUI)

void DamageTextCanvasUI::ShowDamageText(const HealthSystem::DamageTakenEventArgs& hit) {
  // The cast drops the fraction, so 12.9 shows as 12.
  _damageText->SetText(std::to_string(static_cast<long long>(hit.damageInfo->amount)));
  if (hit.damageInfo->isCrit) {
    _damageText->SetFontSize(_damageText->FontSize() * kCriticalScale);
    _damageText->SetColor(kCriticalColor);
  }
  Run(Pop(_damageText));
}

void DamageTextCanvasUI::ShowDodgeText() { Run(Pop(_dodgeText)); }

Sequence DamageTextCanvasUI::Pop(Ref<Text> text) {
  // Set before the first wait, so removal doesn't hinge on the tweens, which take 0.15 + 0.15 +
  // 0.2 = 0.5 seconds.
  GetEntity().DestroyAfter(kLifeSeconds);
  text->GetEntity().Show();
  co_await TweenScale(text->GetEntity(), kPopScale, kPopSeconds);
  co_await TweenScale(text->GetEntity(), 1, kPopSeconds);
  co_await TweenAlpha(*text, 0, kFadeSeconds);
  GetEntity().Hide();
}

}  // namespace bk
