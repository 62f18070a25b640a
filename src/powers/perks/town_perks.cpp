/*
 * Implements the perks of the town hall, the walls and the houses, and one that weakens enemies.
 * Health and attack speed are scaled once, on the first frame, in the building data and in the
 * buildings of the level alike. The arrow, spike and villager perks subscribe on that frame and do
 * their work later, inside the handlers. The enemy perk is the only one here that gets used up: it
 * looks at IsUsed before it subscribes, and calls Spend after a won wave.
 */
#include "combat/buildings/house.h"
#include "combat/buildings/town_hall.h"
#include "combat/buildings/wall.h"
#include "combat/enemies/enemy.h"
#include "combat/projectiles/projectile.h"
#include "combat/troops/player_unit.h"
#include "core/utilities/scaling.h"
#include "engine/content/register.h"
#include "level/waves/wave_manager.h"
#include "powers/perks/perk.h"
#include "powers/shared/building_kinds.h"
#include "powers/shared/night_hooks.h"
#include "powers/shared/one_night.h"
#include "powers/shared/retaliation.h"

namespace bk {

/// The town hall lasts longer.
class TownHallExtraHealthPerk final : public Perk {
 public:
  std::string GetDisplayDescription() const override { return DescribeIncrease(_healthMultiplier); }

 private:
  void OnFirstFrame() override {
    // The data and the halls hold their health separately, so scaling one wouldn't reach the
    // other.
    for (TownHallData* data : BuildingDataOfKind<TownHallData>()) ScaleHealth(*data, _healthMultiplier);
    for (TownHall* hall : BuildingsOfKind<TownHall>()) ScaleHealth(hall->GetHealthSystem(), _healthMultiplier);
  }

  float _healthMultiplier = 1;

  AUTHORED(TownHallExtraHealthPerk, Perk, _healthMultiplier)
};
REGISTER_TYPE(TownHallExtraHealthPerk)

/// The town hall shoots more often.
class TownHallReducedAttackCooldownPerk final : public Perk {
 public:
  std::string GetDisplayDescription() const override { return DescribeIncrease(_attackSpeedMultiplier); }

 private:
  void OnFirstFrame() override {
    for (TownHallData* data : BuildingDataOfKind<TownHallData>()) ScaleAttackSpeed(*data, _attackSpeedMultiplier);
    for (TownHall* hall : BuildingsOfKind<TownHall>()) {
      ScaleAttackSpeed(hall->GetProjectileShooter(), _attackSpeedMultiplier);
    }
  }

  float _attackSpeedMultiplier = 1;

  AUTHORED(TownHallReducedAttackCooldownPerk, Perk, _attackSpeedMultiplier)
};
REGISTER_TYPE(TownHallReducedAttackCooldownPerk)

/// The town hall's arrows hit harder and burst, with the explosion that they carry themselves.
class TownHallExplosiveArrowsPerk final : public Perk {
 public:
  std::string GetDisplayDescription() const override { return DescribeIncrease(_damageMultiplier); }

 private:
  void OnFirstFrame() override {
    WatchBuildingsOfKind<TownHall>(this, [this](TownHall& hall) {
      // Changes each arrow as it spawns, not the hall's shooter, so the factor applies to whatever
      // damage the arrow already has. The subscription is made per hall, because the event belongs
      // to that hall's shooter.
      hall.GetProjectileShooter().OnProjectileSpawned.Subscribe(this, [this](Projectile& arrow) {
        arrow.SetDealsAreaDamage(true);
        ScaleDamage(arrow.GetDamage(), _damageMultiplier);
      });
    });
  }

  float _damageMultiplier = 1;

  AUTHORED(TownHallExplosiveArrowsPerk, Perk, _damageMultiplier)
};
REGISTER_TYPE(TownHallExplosiveArrowsPerk)

/// Walls last longer.
class WallExtraHealthPerk final : public Perk {
 public:
  std::string GetDisplayDescription() const override { return DescribeIncrease(_healthMultiplier); }

 private:
  void OnFirstFrame() override {
    for (WallData* data : BuildingDataOfKind<WallData>()) ScaleHealth(*data, _healthMultiplier);
    for (Wall* wall : BuildingsOfKind<Wall>()) ScaleHealth(wall->GetHealthSystem(), _healthMultiplier);
  }

  float _healthMultiplier = 1;

  AUTHORED(WallExtraHealthPerk, Perk, _healthMultiplier)
};
REGISTER_TYPE(WallExtraHealthPerk)

/// Walls hurt whoever hits them.
class SpikyWallsPerk final : public Perk {
 public:
  std::string GetDisplayDescription() const override { return DescribeShare("damagePct", _reflectedDamageMultiplier); }

 private:
  void OnFirstFrame() override {
    // The handler needs only the hit: who is hurt in return is worked out from it, and the wall
    // itself plays no part.
    HookBuildingsEachNight<Wall>(this, building_event::kDamaged,
                                 [this](Wall&, const auto& hit) { ReflectDamage(hit, _reflectedDamageMultiplier); });
  }

  // The share of a hit that is turned back, not a percentage: 0.2 is a fifth.
  float _reflectedDamageMultiplier = 0;

  AUTHORED(SpikyWallsPerk, Perk, _reflectedDamageMultiplier)
};
REGISTER_TYPE(SpikyWallsPerk)

/// Every house sends a villager out for the night.
class VillagersOathPerk final : public Perk {
 public:
  std::string GetDisplayDescription() const override { return Describe(); }

 private:
  void OnFirstFrame() override {
    WaveManager::Instance().OnWaveStarted.Subscribe(this, [this] {
      // Houses are looked up at each wave's start, not when the perk is taken, so one built in
      // between sends its villager too.
      for (const House* house : BuildingsOfKind<House>()) SpawnForOneNight(_playerUnitPrefab, house->Position());
    });
  }

  Template<PlayerUnit> _playerUnitPrefab;

  AUTHORED(VillagersOathPerk, Perk, _playerUnitPrefab)
};
REGISTER_TYPE(VillagersOathPerk)

/// The enemies of one night arrive wounded.
class EnemiesHasLessHealthPerk final : public Perk {
 public:
  std::string GetDisplayDescription() const override { return DescribeShare("healthPct", _healthMultiplier); }

 private:
  void OnFirstFrame() override {
    // A perk that is already spent subscribes to nothing, so it can't wound a second night's
    // enemies.
    if (IsUsed) return;
    WaveManager& waves = WaveManager::Instance();
    // Runs as a sequence because the wounding has to wait for the end of the frame, which the
    // event handler can't do.
    waves.OnEnemySpawned.Subscribe(this, [this](const auto& spawned) { Run(Wound(spawned.enemy.GetHealthSystem())); });
    // The first victory ends the effect. Without the unsubscribing, enemies of later nights would
    // still arrive wounded in this session, since IsUsed is checked only on the first frame.
    waves.OnWaveWon.SubscribeOnce(this, [this, &waves] {
      waves.OnEnemySpawned.Unsubscribe(this);
      Spend();
    });
  }

  // Takes the reference by value, so the sequence holds its own while it waits and doesn't depend
  // on the event's arguments, which are gone by then.
  Sequence Wound(Ref<HealthSystem> health) const {
    // Whatever else changes a new enemy's health goes first.
    co_await EndOfFrame();
    // The enemy may have vanished during the wait, hence the check. The maximum is read only now,
    // so it includes changes made in the meantime: with 80 and a share of 0.25, the enemy loses
    // 20. The hit names no attacker.
    if (health) health->TakeDamage(MakeHit(health->MaxHealth() * _healthMultiplier), nullptr);
  }

  /// The share of their health that they lose.
  float _healthMultiplier = 0;

  AUTHORED(EnemiesHasLessHealthPerk, Perk, _healthMultiplier)
};
REGISTER_TYPE(EnemiesHasLessHealthPerk)

}  // namespace bk
