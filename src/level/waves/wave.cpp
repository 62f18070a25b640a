/*
 * Builds the batches and sub-waves of a night, and lets a batch change its kind of enemy later.
 */
#include "level/waves/wave.h"

#include "combat/enemies/enemy_unit_data.h"
#include "level/waves/sub_wave_spawn_point.h"

namespace bk {

UnitBatch::UnitBatch(float startDelay, EnemyUnitData& kind, int amount, float spawnRate)
    : _startDelay(startDelay), _enemyUnitData(kind), _amount(amount), _spawnRate(spawnRate) {}

void UnitBatch::SetEnemyUnitData(EnemyUnitData& kind) {
  _enemyUnitData = kind;
  // Raised after the change, so that a listener which asks the batch for its kind gets the new
  // one.
  OnEnemyUnitDataChanged.Raise({kind});
}

SubWave::SubWave(SubWaveSpawnPoint& spawnPoint, float startDelay, std::vector<UnitBatch> unitBatches)
    : _spawnPoint(spawnPoint), _startDelay(startDelay), _unitBatches(std::move(unitBatches)) {}

}  // namespace bk
