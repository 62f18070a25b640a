#pragma once

#include "engine/scene/component.h"

namespace bk {

/// Keeps a bar or a text readable when the unit that carries it turns to face left.
class IgnoreParentRotationY final : public Component {
  void OnEnable() override { UndoTurn(); }
  void OnLateFrame() override { UndoTurn(); }
  void UndoTurn();

  AUTHORED(IgnoreParentRotationY, Component)
};

}  // namespace bk
