/*
 * Declares the blood trials that strengthen enemies, by raising their numbers, adding a blast or
 * steady healing, or swapping one unit for another. Each keeps its tuning in fields listed in
 * `AUTHORED` and starts work in `OnFirstFrame`; the regeneration trial also runs on each frame. A
 * description that shows a multiplier reads the trial's own tuning field.
 */
#pragma once

#include "engine/content/template.h"
#include "engine/scene/layers.h"
#include "powers/blood_trials/blood_trial.h"

namespace bk {

class AreaDamage;
class Enemy;
class EnemyUnitData;

class EnemiesExtraDamage final : public BloodTrial {
 public:
  std::string GetDescription() const override { return DescribeIncrease(_damageMultiplier); }

 private:
  void OnFirstFrame() override;

  // The default of 1 is neutral, as a factor of 1 leaves a value as it is.
  float _damageMultiplier = 1;

  AUTHORED(EnemiesExtraDamage, BloodTrial, _damageMultiplier)
};

class EnemiesExtraHealth final : public BloodTrial {
 public:
  std::string GetDescription() const override { return DescribeIncrease(_healthMultiplier); }

 private:
  void OnFirstFrame() override;

  float _healthMultiplier = 1;

  AUTHORED(EnemiesExtraHealth, BloodTrial, _healthMultiplier)
};

class EnemiesMoveFaster final : public BloodTrial {
 public:
  std::string GetDescription() const override { return DescribeIncrease(_moveSpeedMultiplier); }

 private:
  void OnFirstFrame() override;

  float _moveSpeedMultiplier = 1;

  AUTHORED(EnemiesMoveFaster, BloodTrial, _moveSpeedMultiplier)
};

/// A falling enemy hurts all around it, the more the tougher it was.
class EnemiesExplodeUponDeath final : public BloodTrial {
 public:
  std::string GetDescription() const override { return DescribeShare(_damageFromMaxHealthMultiplier); }

 private:
  void OnFirstFrame() override;

  // A share of maximum health, not a factor on damage, so the neutral value is 0: at 0.25, an
  // enemy with 200 health stands for 50.
  float _damageFromMaxHealthMultiplier = 0;
  LayerMask _targetLayerMask;
  Template<AreaDamage> _explosionPrefab;

  AUTHORED(EnemiesExplodeUponDeath, BloodTrial, _damageFromMaxHealthMultiplier, _targetLayerMask, _explosionPrefab)
};

/// On one beat, which stands still by day, every enemy gets back a share of its maximum health.
class EnemiesRegenerateHealth final : public BloodTrial {
  void OnFirstFrame() override;
  void OnFrame() override;

  float _healInterval = 1;
  float _healMultiplier = 0;

  // State of the running beat. Like the list below, it stays out of `AUTHORED`, which holds the
  // tuning only.
  float _healTimeLeft = 0;
  std::vector<Ref<Enemy>> _enemies;

  AUTHORED(EnemiesRegenerateHealth, BloodTrial, _healInterval, _healMultiplier)
};

/// Rewrites the level's nights, so the markers announce what will really come.
class EnemyUnitReplacedBy final : public BloodTrial {
 public:
  std::string GetDescription() const override;
  // Dereferenced without a check, so both units have to be authored before either getter is
  // called.
  const EnemyUnitData& EnemyToReplace() const { return *_enemyToReplace; }
  const EnemyUnitData& ReplacementUnit() const { return *_replacementUnit; }

 private:
  void OnFirstFrame() override;

  Ref<EnemyUnitData> _enemyToReplace;
  Ref<EnemyUnitData> _replacementUnit;

  AUTHORED(EnemyUnitReplacedBy, BloodTrial, _enemyToReplace, _replacementUnit)
};

}  // namespace bk
