#pragma once

#include <string>

#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace bk {

/// A message that rises, fades and removes itself, also while the game is paused.
class ToastUI final : public Component {
 public:
  void Setup(std::string message);

 private:
  Ref<CanvasGroup> _canvasGroup;
  Ref<RectTransform> _rectTransform;
  Ref<Text> _text;
  float _moveDistanceY = 0;
  float _duration = 0;

  AUTHORED(ToastUI, Component, _canvasGroup, _rectTransform, _text, _moveDistanceY, _duration)
};

}  // namespace bk
