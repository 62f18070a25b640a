/*
 * Handicaps that make the enemies harder. Most of them change or track each enemy as it spawns,
 * through OnEachEnemy, while EnemyUnitReplacedBy rewrites the planned waves instead. Each sets
 * itself up on its first frame, so enemies spawned before that are not affected.
 */
#include "powers/blood_trials/enemy_trials.h"

#include "combat/enemies/enemy.h"
#include "combat/enemies/enemy_unit_data.h"
#include "combat/movement/moveable.h"
#include "engine/base/clock.h"
#include "engine/content/register.h"
#include "level/waves/wave_manager.h"
#include "powers/shared/explosion.h"

namespace bk {
namespace {

/// For each enemy that the nights bring from now on.
template <class Handler>
void OnEachEnemy(BloodTrial* trial, Handler handler) {
  // The handler is captured by copy, because the subscription outlives this call.
  WaveManager::Instance().OnEnemySpawned.Subscribe(
      trial, [handler](const WaveManager::OnEnemySpawnedEventArgs& spawned) { handler(spawned.enemy); });
}

}  // namespace

REGISTER_TYPE(EnemiesExtraDamage)
REGISTER_TYPE(EnemiesExtraHealth)
REGISTER_TYPE(EnemiesMoveFaster)
REGISTER_TYPE(EnemiesExplodeUponDeath)
REGISTER_TYPE(EnemiesRegenerateHealth)
REGISTER_TYPE(EnemyUnitReplacedBy)

void EnemiesExtraDamage::OnFirstFrame() {
  // Strengthen takes the health factor first, and 1 leaves health as it is.
  OnEachEnemy(this, [this](Enemy& enemy) { enemy.Strengthen(1, _damageMultiplier); });
}

void EnemiesExtraHealth::OnFirstFrame() {
  OnEachEnemy(this, [this](Enemy& enemy) { enemy.Strengthen(_healthMultiplier, 1); });
}

void EnemiesMoveFaster::OnFirstFrame() {
  OnEachEnemy(this, [this](Enemy& enemy) { enemy.GetMoveable().ChangeMoveSpeed(_moveSpeedMultiplier); });
}

void EnemiesExplodeUponDeath::OnFirstFrame() {
  OnEachEnemy(this, [this](Enemy& enemy) {
    HealthSystem& health = enemy.GetHealthSystem();
    // Each enemy explodes once. With 200 maximum health and a multiplier of 0.5 the blast deals
    // 100.
    health.OnHealthDepleted.SubscribeOnce(this, [this, &health] {
      Explode(_explosionPrefab, health.Position(), _targetLayerMask,
              health.MaxHealth() * _damageFromMaxHealthMultiplier);
    });
  });
}

void EnemiesRegenerateHealth::OnFirstFrame() {
  OnEachEnemy(this, [this](Enemy& enemy) { _enemies.emplace_back(enemy); });
}

void EnemiesRegenerateHealth::OnFrame() {
  // Between waves the countdown stands still, and goes on from there in the next one.
  if (!WaveManager::Instance().WaveInProgress()) return;
  _healTimeLeft -= Time::Delta();
  if (_healTimeLeft > 0) return;
  // Starts again from the full interval, so time overshot by a long frame isn't carried over.
  _healTimeLeft = _healInterval;
  // Must come before the loop, which uses each entry without a null check and would otherwise heal
  // the dead.
  std::erase_if(_enemies, [](const Enemy* enemy) { return !enemy || !enemy->GetHealthSystem().IsAlive(); });
  for (const Enemy* enemy : _enemies) {
    HealthSystem& health = enemy->GetHealthSystem();
    if (!health.IsFull()) health.Heal(health.MaxHealth() * _healMultiplier);
  }
}

std::string EnemyUnitReplacedBy::GetDescription() const {
  return Describe(
      {{"enemyToReplace", _enemyToReplace->DisplayName()}, {"replacementUnit", _replacementUnit->DisplayName()}});
}

void EnemyUnitReplacedBy::OnFirstFrame() {
  for (Wave& wave : WaveManager::Instance().Waves()) {
    for (const auto& subWave : wave.SubWaves()) {
      for (UnitBatch& batch : subWave->UnitBatches()) {
        // Matches by address, so a batch is changed only if it refers to the very same data
        // object, not to one with the same name.
        if (&batch.GetEnemyUnitData() == _enemyToReplace) batch.SetEnemyUnitData(*_replacementUnit);
      }
    }
  }
}

}  // namespace bk
