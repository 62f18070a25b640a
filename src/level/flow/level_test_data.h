#pragma once

#include <memory>
#include <vector>

#include "engine/content/authored.h"

namespace bk {

class BloodTrialData;
class GearInstance;

/// What stands in for the player's progress when a level runs in test mode.
class LevelTestData {
 public:
  using Gear = std::shared_ptr<GearInstance>;

  bool IsGoldRush() const { return _isGoldRush; }
  int TownUpgradeLevel() const { return _townUpgradeLevel; }
  int PlayerTrainingLevel() const { return _playerTrainingLevel; }
  float EnemyDifficultyIncreasePct() const { return _enemyDifficultyIncreasePct; }
  const std::vector<Ref<BloodTrialData>>& BloodTrials() const { return _bloodTrials; }
  const Gear& Hero() const { return _hero; }
  const Gear& MeleeWeapon() const { return _meleeWeapon; }
  const Gear& RangedWeapon() const { return _rangedWeapon; }
  const Gear& Mount() const { return _mount; }
  const Gear& Ring() const { return _ring; }
  const Gear& Artefact() const { return _artefact; }

 private:
  bool _isGoldRush = false;
  int _townUpgradeLevel = 1;
  int _playerTrainingLevel = 1;
  float _enemyDifficultyIncreasePct = 0;
  std::vector<Ref<BloodTrialData>> _bloodTrials;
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
