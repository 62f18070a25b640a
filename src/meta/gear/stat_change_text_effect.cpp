/*
 * Writes the change in the colour of a gain or a loss, then hands the text to FloatAway for its
 * exit.
 */
#include "meta/gear/stat_change_text_effect.h"

#include "engine/content/register.h"
#include "engine/text/number_text.h"
#include "engine/ui/ui_tweens.h"

namespace bk {

REGISTER_TYPE(StatChangeTextEffect)

void StatChangeTextEffect::Setup(float change) {
  // A plus is put before gains alone.
  _text->SetText((change > 0 ? "+" : "") + NumberText(change));
  _text->SetColor(change > 0 ? _increaseColor : _decreaseColor);
  FloatAway(*this, _text->GetRectTransform(), *_text, _moveDistanceY, _duration);
}

}  // namespace bk
