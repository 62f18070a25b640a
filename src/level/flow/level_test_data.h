/*
 * Holds authored settings that replace saved progress in test mode: upgrade and training levels,
 * difficulty, blood trials and gear. Readers get them through const accessors, so a running level
 * cannot alter them by that way.
 */
#pragma once

#include <memory>
#include <vector>

#include "core/gear/gear_instance.h"

namespace bk {

class BloodTrialData;

/// What stands in for the player's progress when a level runs in test mode.
class LevelTestData {
 public:
  using Gear = std::shared_ptr<GearInstance>;

  bool IsGoldRush() const { return _isGoldRush; }
  // Counts from 1, which stands for no upgrades made when the town unlocks are worked out.
  int TownUpgradeLevel() const { return _townUpgradeLevel; }
  int PlayerTrainingLevel() const { return _playerTrainingLevel; }
  float EnemyDifficultyIncreasePct() const { return _enemyDifficultyIncreasePct; }
  const std::vector<Ref<BloodTrialData>>& BloodTrials() const { return _bloodTrials; }
  const Gear& GearIn(GearType slot) const;

 private:
  bool _isGoldRush = false;
  int _townUpgradeLevel = 1;
  int _playerTrainingLevel = 1;
  float _enemyDifficultyIncreasePct = 0;
  std::vector<Ref<BloodTrialData>> _bloodTrials;
  // Each gear pointer starts out null, so a slot left unset yields null from `GearIn`. That method
  // has its own table, so the order here is free.
  Gear _hero;
  Gear _meleeWeapon;
  Gear _rangedWeapon;
  Gear _mount;
  Gear _ring;
  Gear _artefact;

  AUTHORED_RECORD(LevelTestData, _isGoldRush, _townUpgradeLevel, _playerTrainingLevel, _enemyDifficultyIncreasePct,
                  _bloodTrials, _hero, _meleeWeapon, _rangedWeapon, _mount, _ring, _artefact)
};

}  // namespace bk
