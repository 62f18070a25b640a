#pragma once

#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace bk {

/// Plays its object's flame animation at night, and shows a cold torch by day.
class Torch final : public Component {
  void OnFirstFrame() override;
  void PutOut();

  Picture _torchTurnedOffSprite;

  AUTHORED(Torch, Component, _torchTurnedOffSprite)
};

}  // namespace bk
