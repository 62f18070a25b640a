#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace bk {

/// The look of a fire pool: its sprite flares up, throbs and dies down within five seconds, however long the pool
/// burns.
class FireAOE final : public Component {
  void OnFirstFrame() override;

  Color _endColor;
  float _changeColorTime = 1;

  AUTHORED(FireAOE, Component, _endColor, _changeColorTime)
};

}  // namespace bk
