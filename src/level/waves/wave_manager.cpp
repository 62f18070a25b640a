/*
 * Carries a night from its start to its win. Starting it totals the enemies and runs one sequence
 * per sub-wave, each of which runs its batches side by side. Every spawned or added enemy is
 * enlisted, and its death is counted against the number to kill. The last death starts a short
 * delay, after which the night is won and the index moves on, or the level is won.
 */
#include "level/waves/wave_manager.h"

#include "combat/enemies/enemy.h"
#include "combat/enemies/enemy_unit_data.h"
#include "combat/health/health_system.h"
#include "core/save/save_manager.h"
#include "core/state/game_manager.h"
#include "engine/base/clock.h"
#include "engine/content/register.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "level/hud/sub_wave_marker_ui.h"
#include "level/waves/sub_wave_spawn_point.h"
#include "platform/log.h"

namespace bk {

REGISTER_TYPE(WaveManager)

void WaveManager::OnCreate() {
  if (!ClaimInstance()) return;
  // A resumed session continues at its saved night; otherwise the index stays 0.
  if (const auto& session = GameManager::Instance().LoadedLevelSession()) _currentWaveIndex = session->waveIndex;
#ifdef BK_DEVELOPMENT
  Input::Instance().OnKey.Subscribe(this, [this](Key key) {
    if (key != Key::Space) return;
    _willInstantlyWinWave = !_willInstantlyWinWave;
    Log::Info("Instant win wave: {}", _willInstantlyWinWave ? "True" : "False");
  });
#endif
}

void WaveManager::StartWave() {
  if (_waveInProgress) return;
  _currentWaveEnemiesToSpawn = _currentWaveEnemiesSpawned = _currentWaveEnemiesKilled = 0;
  if (!_willInstantlyWinWave) {
    for (const auto& subWave : CurrentWave().SubWaves()) {
      for (const UnitBatch& batch : subWave->UnitBatches()) _currentWaveEnemiesToSpawn += batch.Amount();
      Run(RunSubWave(subWave));
    }
  }
  _currentWaveEnemiesToKillToWin = _currentWaveEnemiesToSpawn;

  _waveTransitionInProgress = true;
  // Listeners find the transition already on but the wave not yet in progress.
  OnWaveStarted.Raise();
  _waveInProgress = true;

  if (_willInstantlyWinWave) {
    for (SubWaveMarkerUI* marker : World::FindAll<SubWaveMarkerUI>(Hidden::Include)) marker->GetEntity().Destroy();
  }
}

void WaveManager::AddEnemy(Enemy& enemy) {
  // Raised before the enemy can die, so its death is already provided for. With 10 from batches,
  // 11 deaths are now needed, while the count to spawn stays 10.
  ++_currentWaveEnemiesToKillToWin;
  Enlist(enemy);
}

void WaveManager::SetWaveTransitionInProgress(bool inProgress) {
  _waveTransitionInProgress = inProgress;
  // Only the instant win leaves a night without enemies of its own.
  if (!inProgress && _waveInProgress && _currentWaveEnemiesToSpawn == 0) StartWinDelay();
}

Sequence WaveManager::RunSubWave(std::shared_ptr<SubWave> subWave) {
  const double startTime = Time::Now() + subWave->StartDelay();
  co_await Seconds(subWave->StartDelay());
  subWave->OnStartDelayElapsed.Raise();
  for (std::size_t i = 0; i < subWave->UnitBatches().size(); ++i) Run(RunBatch(subWave, i, startTime));
}

// Each spawn has its own time on the clock, so that slow frames don't stretch a batch.
Sequence WaveManager::RunBatch(std::shared_ptr<SubWave> subWave, std::size_t index, double startTime) {
  // The reference stays valid across the waits because this sequence shares ownership of the
  // sub-wave.
  const UnitBatch& batch = subWave->UnitBatches()[index];
  for (int i = 0; i < batch.Amount(); ++i) {
    // With a start time of 100, a batch delay of 2 and 0.5 seconds between spawns, the fourth
    // enemy (i = 3) is due at 103.5.
    const double due = startTime + batch.StartDelay() + i * static_cast<double>(batch.SpawnRate());
    if (!Time::HasReached(Time::Now(), due)) co_await Seconds(due - Time::Now());

    Enlist(batch.GetEnemyUnitData().Prefab().SpawnAt(subWave->SpawnPoint().GetRandomPosition()));
    if (++_currentWaveEnemiesSpawned == _currentWaveEnemiesToSpawn) {
      _allEnemiesSpawned = true;
      OnAllEnemiesSpawned.Raise();
    }
  }
}

void WaveManager::Enlist(Enemy& enemy) {
  OnEnemySpawned.Raise({enemy});
  // Once only: an enemy can be healed and hit again in the frame of its death.
  enemy.Get<HealthSystem>().OnHealthDepleted.SubscribeOnce(this, [this] {
    if (++_currentWaveEnemiesKilled == _currentWaveEnemiesToKillToWin && _waveInProgress) StartWinDelay();
  });
}

// An enemy that is added and killed during the delay must not win the night a second time.
void WaveManager::StartWinDelay() {
  if (!_pendingWin.IsRunning()) _pendingWin = RunAfter(_winDelay, [this] { WinWave(); });
}

void WaveManager::WinWave() {
  if (_conceded) return;
  _allEnemiesSpawned = false;
  _waveInProgress = false;
  _waveTransitionInProgress = true;
  // With five waves, index 4 is the last.
  if (_currentWaveIndex + 1 == std::ssize(_waves)) {
    OnLevelWon.Raise();
    SaveManager::Instance().ClearCurrentLevelSession();
  } else {
    // Moved on before the event and the save, so that both come when the index equals the nights
    // won.
    ++_currentWaveIndex;
    OnWaveWon.Raise();
    SaveManager::Instance().TrySaveLevelSession();
  }
}

}  // namespace bk
