/*
 * Rises and fades by tweens begun on the first frame, and outlives them by a tenth of a second;
 * the healing helper heals first, then spawns and fills such a popup.
 */
#include "combat/effects/text_move_up_canvas_ui.h"

#include "combat/effects/healthbar_ui.h"
#include "engine/animation/tween.h"
#include "engine/content/register.h"
#include "engine/text/number_text.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace bk {
namespace {

constexpr Vec2 kRise{0, 0.5F};
constexpr float kRiseSeconds = 1;
constexpr float kFadeDelay = 0.25F;
constexpr float kLifeSeconds = 1.1F;
constexpr Color kHealColor{0, 1, 0};

// 0.25 seconds of delay and 0.75 of fading add up to the length of the rise.
void FadeOut(Graphic& graphic) { TweenAlpha(graphic, 0, kRiseSeconds - kFadeDelay).After(kFadeDelay); }

}  // namespace

REGISTER_TYPE(TextMoveUpCanvasUI)

void TextMoveUpCanvasUI::Setup(std::string text, Color color) {
  _text->SetText(std::move(text));
  _text->SetColor(color);
}

void TextMoveUpCanvasUI::OnFirstFrame() {
  // A local position, so the text also moves with a parent.
  TweenLocalPosition(GetEntity(), GetEntity().LocalPosition() + kRise, kRiseSeconds);
  FadeOut(*_text);
  if (_icon) FadeOut(*_icon);
  GetEntity().DestroyAfter(kLifeSeconds);
}

void HealWithPopup(HealthSystem& health, float amount, Template<TextMoveUpCanvasUI> popup) {
  health.Heal(amount);
  const HealthbarUI* bar = health.FindInChildren<HealthbarUI>();
  // A unit without a bar gets the text at its aim point.
  const Vec2 position = bar ? bar->PopupPosition() : health.AimPoint();
  popup.Spawn({&health.GetEntity(), position, Rotation()}).Setup("+" + RoundedText(amount), kHealColor);
}

}  // namespace bk
