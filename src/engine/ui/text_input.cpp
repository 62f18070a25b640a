/*
 * Edits a string of code points around a caret index and shows it through a separate label. A tap
 * subscribes to the input's events and Unfocus undoes that. Each change passes through
 * ShowLetters, which updates the label and the placeholder and restarts the blink. Draw adds just
 * the caret, placed by the label's own layout.
 */
#include "engine/ui/text_input.h"

#include <utility>

#include "engine/base/clock.h"
#include "engine/content/register.h"
#include "engine/ui/brush.h"
#include "engine/ui/text.h"
#include "engine/ui/utf8.h"

namespace bk {
namespace {

constexpr double kBlinkPeriod = 1;
constexpr float kCaretWidth = 1;

}  // namespace

REGISTER_TYPE(TextInput)

std::string TextInput::GetText() const { return EncodeUtf8(_letters); }

void TextInput::SetText(std::string_view text) {
  _letters.clear();
  _caret = 0;
  // Going through Type applies the same filter and length limit as typing does.
  Type(text);
}

void TextInput::OnPointerClick() {
  _caret = _letters.size();
  // A second tap only moves the caret to the end; the handlers must not be subscribed twice.
  if (!std::exchange(_focused, true)) {
    Input& input = Input::Instance();
    input.OnText.Subscribe(this, &TextInput::Type);
    input.OnKey.Subscribe(this, &TextInput::Edit);
    input.OnFingerDown.Subscribe(this, [this](const Finger& finger) {
      if (!GetRectTransform().ContainsWorldPoint(finger.position)) Unfocus();
    });
    Input::SetTextEntry(true);
  }
  ShowLetters();
}

void TextInput::Unfocus() {
  // Also called when the object is disabled. Without this check, a field that nobody types into
  // would switch off the text entry that another one had turned on.
  if (!std::exchange(_focused, false)) return;
  Input& input = Input::Instance();
  input.OnText.Unsubscribe(this);
  input.OnKey.Unsubscribe(this);
  input.OnFingerDown.Unsubscribe(this);
  Input::SetTextEntry(false);
  ShowLetters();
}

void TextInput::Type(std::string_view typed) {
  for (const char32_t code : DecodeUtf8(typed)) {
    // Drops control characters, new lines among them, which keeps the text to one line. Letters
    // beyond the limit are dropped one by one, so a long paste keeps its beginning.
    if (code >= U' ' && code != U'\x7F' && std::ssize(_letters) < _maxLength) _letters.insert(_caret++, 1, code);
  }
  ShowLetters();
}

void TextInput::Edit(Key key) {
  if (key == Key::Backspace && _caret > 0) _letters.erase(--_caret, 1);
  // With the caret at the end this erases nothing, which the string allows.
  if (key == Key::Delete) _letters.erase(_caret, 1);
  if (key == Key::Left && _caret > 0) --_caret;
  if (key == Key::Right && _caret < _letters.size()) ++_caret;
  if (key == Key::Home) _caret = 0;
  if (key == Key::End) _caret = _letters.size();
  if (key == Key::Enter || key == Key::Escape) Unfocus();
  ShowLetters();
}

void TextInput::ShowLetters() {
  _lastEditTime = Time::RealNow();
  if (_label) _label->SetText(GetText());
  if (_placeholder) _placeholder->SetActive(_letters.empty() && !_focused);
}

void TextInput::Draw(DrawList& list, const Brush& brush) const {
  // Lit for the first half of each period since the last edit: visible after 0.3 seconds, hidden
  // after 0.7.
  if (!_focused || !_label || std::fmod(Time::RealNow() - _lastEditTime, kBlinkPeriod) > kBlinkPeriod / 2) return;
  // The caret is found in the label's space but drawn in this object's.
  const Affine fromLabel = GetEntity().LocalToWorld().Inverse() * _label->GetEntity().LocalToWorld();
  const Vec2 middle = fromLabel.Point(_label->CaretPosition(_caret));
  list.AddPicture({}, Rect::Around(middle, {kCaretWidth, _label->Layout().fontSize}),
                  brush.PaintFor(_label->GetColor()));
}

}  // namespace bk
