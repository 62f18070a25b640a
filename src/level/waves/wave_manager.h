#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "level/waves/wave.h"

namespace bk {

class Enemy;

/// Runs the nights of a level: spawns their enemies, counts the deaths and declares the wins.
class WaveManager final : public Component, public Singleton<WaveManager> {
 public:
  using Wave = bk::Wave;
  using SubWave = bk::SubWave;
  using UnitBatch = bk::UnitBatch;

  struct OnEnemySpawnedEventArgs {
    Enemy& enemy;
  };

  /// Created before the rest of the level, so that anything may subscribe as it is enabled.
  static constexpr int kOrder = -50;

  std::span<Wave> Waves() { return _waves; }
  void SetWaves(std::vector<Wave> waves) { _waves = std::move(waves); }
  /// The night that is on or comes next, which is also the number of nights won.
  int CurrentWaveIndex() const { return _currentWaveIndex; }
  Wave& CurrentWave() { return _waves.at(_currentWaveIndex); }

  void StartWave();
  /// For an enemy that joins the night outside its batches: it has to die too.
  void AddEnemy(Enemy& enemy);
  /// For a lost level: the enemies keep coming, but no night is won any more.
  void Concede() { _conceded = true; }

  /// From just after `OnWaveStarted` until just before `OnWaveWon` or `OnLevelWon`.
  bool WaveInProgress() const { return _waveInProgress; }
  bool AllEnemiesSpawned() const { return _allEnemiesSpawned; }
  /// While the view moves between day and night, and until the player has the day back.
  bool WaveTransitionInProgress() const { return _waveTransitionInProgress; }
  void SetWaveTransitionInProgress(bool inProgress);

  Event<> OnWaveStarted;
  /// Not raised for the last night, which raises `OnLevelWon`.
  Event<> OnWaveWon;
  Event<> OnLevelWon;
  Event<> OnAllEnemiesSpawned;
  Event<const OnEnemySpawnedEventArgs&> OnEnemySpawned;

 private:
  int CreationOrder() const override { return kOrder; }
  void OnCreate() override;

  Sequence RunSubWave(std::shared_ptr<SubWave> subWave);
  Sequence RunBatch(std::shared_ptr<SubWave> subWave, std::size_t index, double startTime);
  void Enlist(Enemy& enemy);
  void StartWinDelay();
  void WinWave();

  /// Seconds between the last death and the dawn.
  float _winDelay = 1;

  std::vector<Wave> _waves;
  int _currentWaveIndex = 0;
  int _currentWaveEnemiesToSpawn = 0;
  int _currentWaveEnemiesSpawned = 0;
  int _currentWaveEnemiesKilled = 0;
  int _currentWaveEnemiesToKillToWin = 0;
  bool _allEnemiesSpawned = false;
  bool _waveInProgress = false;
  bool _waveTransitionInProgress = false;
  bool _willInstantlyWinWave = false;
  bool _conceded = false;
  SequenceHandle _pendingWin;

  AUTHORED(WaveManager, Component, _winDelay)
};

}  // namespace bk
