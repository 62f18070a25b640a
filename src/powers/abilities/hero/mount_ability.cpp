/*
 * Runs a cycle through each wave: a rest of `_interval` seconds, then a rage that raises melee
 * damage and outlines the mount.
 */
#include "powers/abilities/hero/mount_ability.h"

#include "combat/effects/material_handler.h"
#include "core/utilities/my_utilities.h"
#include "engine/content/register.h"
#include "level/waves/wave_manager.h"
#include "powers/shared/hero_amounts.h"

namespace bk {

REGISTER_TYPE(MountAbility)

Placeholders MountAbility::GetPlaceholders() const {
  return {{"interval", _interval}, {"damagePct", _increasedMeleeDamagePct}, {"duration", _increasedMeleeDamageTime}};
}

void MountAbility::SetUp() {
  WaveManager& waves = WaveManager::Instance();
  waves.OnWaveStarted.Subscribe(this, [this] { Run(RestAndRage()); });
  for (Event<>* won : {&waves.OnWaveWon, &waves.OnLevelWon}) {
    won->Subscribe(this, [this] {
      // Stopping the sequence in the middle of a rage skips its own `SetRaging(false)`, so the
      // next line has to end the rage.
      StopSequences();
      SetRaging(false);
    });
  }
}

Sequence MountAbility::RestAndRage() {
  while (true) {
    co_await Seconds(Current(_interval));
    SetRaging(true);
    co_await Seconds(Current(_increasedMeleeDamageTime));
    SetRaging(false);
  }
}

void MountAbility::SetRaging(bool raging) {
  // A win can come during a rest; without this check the damage would then be divided by a factor
  // that was never multiplied in.
  if (raging == _increasedMeleeDamageActive) return;
  _increasedMeleeDamageActive = raging;
  const float factor = MyUtilities::ConvertPctToMultiplier(Current(_increasedMeleeDamagePct));
  Damage& damage = HeroMeleeWeapon().GetDamage();
  // Dividing by the same factor leaves other changes to the multiplier in place, but needs the
  // tier to stay the same throughout a rage.
  damage.SetDamageMultiplier(raging ? damage.DamageMultiplier() * factor : damage.DamageMultiplier() / factor);
  TheHero().SpawnedMount().GetMaterialHandler().SelectOutline(raging);
}

}  // namespace bk
