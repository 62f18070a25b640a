#pragma once

#include <string>

#include "engine/base/color.h"
#include "engine/content/template.h"

namespace bk {

class HealthSystem;
class Image;
class Text;

/// A text, with or without an icon, that rises, fades and removes itself.
class TextMoveUpCanvasUI final : public Component {
 public:
  void Setup(std::string text, Color color);

 private:
  void OnFirstFrame() override;

  Ref<Text> _text;
  Ref<Image> _icon;

  AUTHORED(TextMoveUpCanvasUI, Component, _text, _icon)
};

/// Heals a unit and shows "+amount" in green over its health bar: the whole amount, even if less was missing.
void HealWithPopup(HealthSystem& health, float amount, Template<TextMoveUpCanvasUI> popup);

}  // namespace bk
