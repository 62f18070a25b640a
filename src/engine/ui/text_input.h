#pragma once

#include <string>

#include "engine/input/input.h"
#include "engine/ui/control.h"

namespace bk {

class Text;

/// One line that the player types into. A tap on it starts the typing; Enter, Escape or a touch elsewhere ends it.
class TextInput final : public Control {
 public:
  std::string GetText() const;
  void SetText(std::string_view text);

  void OnPointerClick() override;
  void Draw(DrawList& list, const Brush& brush) const override;

 private:
  void OnCreate() override { ShowLetters(); }
  void OnDisable() override { Unfocus(); }

  void Unfocus();
  void Type(std::string_view typed);
  void Edit(Key key);
  void ShowLetters();

  Ref<Text> _label;
  /// Shown while it is empty and not being typed into.
  Ref<Entity> _placeholder;
  /// In letters.
  int _maxLength = 32;

  std::u32string _letters;
  std::size_t _caret = 0;
  double _lastEditTime = 0;
  bool _focused = false;

  AUTHORED(TextInput, Control, _label, _placeholder, _maxLength)
};

}  // namespace bk
