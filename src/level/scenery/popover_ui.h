#pragma once

#include <string>

#include "engine/scene/component.h"

namespace bk {

class RectTransform;
class Text;

/// A name and a description that float above a button.
class PopoverUI final : public Component {
 public:
  void Setup(std::string name, std::string description, const RectTransform& button);

 private:
  Ref<Text> _nameText;
  Ref<Text> _descriptionText;
  float _yOffset = 0;

  AUTHORED(PopoverUI, Component, _nameText, _descriptionText, _yOffset)
};

}  // namespace bk
