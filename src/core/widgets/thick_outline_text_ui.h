#pragma once

#include "engine/ui/text.h"

namespace bk {

/// Lays a copy of its object's text, in the default style, over the outlined original. Screens set only the original.
class ThickOutlineTextUI final : public Component {
  void OnFirstFrame() override;
  void OnLateFrame() override;

  Ref<Text> _outlineText;
  Ref<Text> _spawnedNormalText;

  AUTHORED(ThickOutlineTextUI, Component)
};

}  // namespace bk
