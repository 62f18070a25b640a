#pragma once

#include "engine/ui/text.h"

namespace bk {

/// What a change of gear did to a total. It floats off, fades and removes itself.
class StatChangeTextEffect final : public Component {
 public:
  void Setup(float change);

 private:
  Ref<Text> _text;
  Color _increaseColor;
  Color _decreaseColor;
  float _moveDistanceY = 0;
  float _duration = 0;

  AUTHORED(StatChangeTextEffect, Component, _text, _increaseColor, _decreaseColor, _moveDistanceY, _duration)
};

}  // namespace bk
