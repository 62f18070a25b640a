/*
 * Gives the object a mirrored local rotation under a mirrored parent, so that the two turns cancel
 * out.
 */
#include "combat/effects/ignore_parent_rotation_y.h"

#include "engine/content/register.h"

namespace bk {

REGISTER_TYPE(IgnoreParentRotationY)

void IgnoreParentRotationY::UndoTurn() {
  const Entity* parent = GetEntity().Parent();
  const Rotation turn = Rotation::Facing(parent && parent->GetRotation().IsMirrored());
  if (turn != GetEntity().LocalRotation()) GetEntity().SetLocalRotation(turn);
}

}  // namespace bk
