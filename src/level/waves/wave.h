#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/base/event.h"
#include "engine/content/authored.h"

namespace bk {

class EnemyUnitData;
class SubWaveSpawnPoint;

/// A number of enemies of one kind that come one after another.
class UnitBatch {
 public:
  struct OnEnemyUnitDataChangedEventArgs {
    EnemyUnitData& enemyUnitData;
  };

  UnitBatch() = default;
  UnitBatch(float startDelay, EnemyUnitData& kind, int amount, float spawnRate);

  float StartDelay() const { return _startDelay; }
  EnemyUnitData& GetEnemyUnitData() const { return *_enemyUnitData; }
  void SetEnemyUnitData(EnemyUnitData& kind);
  int Amount() const { return _amount; }
  /// Seconds between two spawns.
  float SpawnRate() const { return _spawnRate; }

  Event<const OnEnemyUnitDataChangedEventArgs&> OnEnemyUnitDataChanged;

 private:
  float _startDelay = 0;
  Ref<EnemyUnitData> _enemyUnitData;
  int _amount = 0;
  float _spawnRate = 1;

  AUTHORED_RECORD(UnitBatch, _startDelay, _enemyUnitData, _amount, _spawnRate)
};

/// The batches that set out together from one spawn circle. Shared, since markers and sequences keep hold of it.
class SubWave {
 public:
  SubWave(SubWaveSpawnPoint& spawnPoint, float startDelay, std::vector<UnitBatch> unitBatches);

  SubWaveSpawnPoint& SpawnPoint() const { return *_spawnPoint; }
  float StartDelay() const { return _startDelay; }
  /// A batch stays where it is for as long as its sub-wave lives.
  std::span<UnitBatch> UnitBatches() { return _unitBatches; }

  Event<> OnStartDelayElapsed;

 private:
  Ref<SubWaveSpawnPoint> _spawnPoint;
  float _startDelay;
  std::vector<UnitBatch> _unitBatches;
};

/// One night.
class Wave {
 public:
  /// Open to additions until the night starts.
  std::vector<std::shared_ptr<SubWave>>& SubWaves() { return _subWaves; }

 private:
  std::vector<std::shared_ptr<SubWave>> _subWaves;
};

}  // namespace bk
