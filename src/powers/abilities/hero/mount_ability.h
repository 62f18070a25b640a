#pragma once

#include "powers/abilities/gear_ability.h"

namespace bk {

/// Through the night the mount rests and rages by turns. While it rages it is outlined, and the hero's melee hits
/// harder.
class MountAbility final : public GearAbility {
  Placeholders GetPlaceholders() const override;
  std::string UnknownTierText() const override { return {}; }
  void SetUp() override;
  Sequence RestAndRage();
  void SetRaging(bool raging);

  Tiered<float> _interval;
  Tiered<float> _increasedMeleeDamageTime;
  Tiered<float> _increasedMeleeDamagePct;

  bool _increasedMeleeDamageActive = false;

  AUTHORED(MountAbility, GearAbility, _interval, _increasedMeleeDamageTime, _increasedMeleeDamagePct)
};

}  // namespace bk
