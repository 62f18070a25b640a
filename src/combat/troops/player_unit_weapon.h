#pragma once

#include "combat/units/held_weapon.h"

namespace bk {

class PlayerUnit;

/// Swings when its troop does, stays on the target in between, and otherwise idles or bobs along.
class PlayerUnitWeapon final : public HeldWeapon {
  void OnFirstFrame() override;
  void OnFrame() override;

  Ref<PlayerUnit> _playerUnit;

  AUTHORED(PlayerUnitWeapon, HeldWeapon)
};

}  // namespace bk
