/*
 * Implements perks that can act in a level but whose description throws. The base class gives the
 * others that throwing description, a chance roll and a way to follow tower shots through to their
 * hits; the perks with an effect connect their handlers or change values on the first frame.
 * Percentages here run from 0 to 100 and are divided by 100 where a share is needed. The town
 * hall's radius bonus is the exception, being added to a multiplier as it stands.
 */
#include <stdexcept>

#include "combat/buildings/house.h"
#include "combat/buildings/mill.h"
#include "combat/buildings/tower.h"
#include "combat/buildings/town_hall.h"
#include "combat/enemies/enemy.h"
#include "combat/hero/weapon.h"
#include "combat/projectiles/projectile.h"
#include "combat/targeting/target_finder.h"
#include "combat/troops/player_unit.h"
#include "engine/base/random.h"
#include "engine/content/register.h"
#include "powers/perks/perk.h"
#include "powers/shared/building_kinds.h"
#include "powers/shared/explosion.h"
#include "powers/shared/hero_amounts.h"
#include "powers/shared/night_hooks.h"
#include "powers/shared/retaliation.h"

namespace bk {

/// A perk that has no text for a card yet, and so stays out of the database and the pools.
class UndescribedPerk : public Perk {
 public:
  // Throws with the perk's name in the message, so a perk that reaches a card by mistake is
  // noticed at once instead of showing an empty text.
  std::string GetDisplayDescription() const override {
    throw std::logic_error("The description of the perk " + AnalyticsName() + " is not implemented");
  }

 protected:
  /// Unlike the usual roll, it also succeeds on the chance itself.
  static bool Roll(float chancePct) { return Random::Range(0, 100) <= chancePct; }

  /// Hands on every hit that a tower's shot lands by night.
  template <class Handler>
  void HookTowerHits(Handler handler) {
    // Works in two steps: the building hook reports each shot as it is fired, and the shot then
    // reports its own hits. The handler is copied along both times, since it is called long after
    // this method has returned. It runs once per hit, and a hit may carry several targets.
    HookBuildingsEachNight<Tower>(this, building_event::kFired, [this, handler](Tower&, Projectile& shot) {
      shot.OnTargetsDamaged.Subscribe(this, handler);
    });
  }

  AUTHORED(UndescribedPerk, Perk)
};
REGISTER_TYPE(UndescribedPerk)

/// The hero hurts whoever hits him.
class EnemiesAttackingHeroRecieveDamagePerk final : public UndescribedPerk {
  void OnFirstFrame() override {
    // ReflectDamage expects a share, so the authored percentage is divided first: 25 becomes 0.25.
    HeroHealth().OnDamageTaken.Subscribe(this, [this](const auto& hit) { ReflectDamage(hit, _damagePct / 100); });
  }

  float _damagePct = 0;

  AUTHORED(EnemiesAttackingHeroRecieveDamagePerk, UndescribedPerk, _damagePct)
};
REGISTER_TYPE(EnemiesAttackingHeroRecieveDamagePerk)

/// An enemy that hits the hero may freeze.
class FreezeEnemyOnHeroDamageEnemyPerk final : public UndescribedPerk {
  void OnFirstFrame() override {
    HeroHealth().OnDamageTaken.Subscribe(this, [this](const HealthSystem::DamageTakenEventArgs& hit) {
      // Damage may come without an attacker, and then there is nobody to freeze. That check stands
      // first, so it also guards the use of the attacker below and spends no roll on such a hit.
      if (!hit.attacker || !Roll(_chancePct)) return;
      // An attacker that has no Enemy component is left alone.
      if (auto* enemy = hit.attacker->Find<Enemy>()) enemy->Freeze(_freezeDuration);
    });
  }

  float _chancePct = 0;
  float _freezeDuration = 0;

  AUTHORED(FreezeEnemyOnHeroDamageEnemyPerk, UndescribedPerk, _chancePct, _freezeDuration)
};
REGISTER_TYPE(FreezeEnemyOnHeroDamageEnemyPerk)

/// The hero's hits finish off what they leave nearly dead.
class ExecuteEnemyHeroPerk final : public UndescribedPerk {
  // The two weapons report their hits differently: a melee blow names one health system, while a
  // shot has to be followed to its impact and then brings a list of targets. Both paths end in
  // Execute.
  void OnFirstFrame() override {
    HeroMeleeWeapon().OnMeleeDamageDealt.Subscribe(this,
                                                   [this](const auto& blow) { Execute(blow.recieverHealthSystem); });
    HeroRangedWeapon().OnProjectileSpawned.Subscribe(this, [this](Projectile& shot) {
      shot.OnTargetsDamaged.Subscribe(this, [this](const auto& hit) {
        for (const DamagedTarget& target : hit.damagedTargets) Execute(*target.healthSystem);
      });
    });
  }

  void Execute(HealthSystem& health) const {
    // The limit itself counts. At 25, an enemy with 50 of 200 health left stands at exactly 25
    // percent and takes a finishing hit of 50, while one with 60 left stands at 30 and is spared.
    // The hit is as large as the remaining health and names no attacker.
    if (health.Fraction() * 100 <= _healthPercentLeft) health.TakeDamage(MakeHit(health.CurrentHealth()), nullptr);
  }

  float _healthPercentLeft = 0;

  AUTHORED(ExecuteEnemyHeroPerk, UndescribedPerk, _healthPercentLeft)
};
REGISTER_TYPE(ExecuteEnemyHeroPerk)

/// A house blows up as it falls.
class ExplodingHousesPerk final : public UndescribedPerk {
  void OnFirstFrame() override {
    HookBuildingsEachNight<House>(this, building_event::kFell, [this](House& house) {
      // The house supplies the point of the blast itself, where the tower's perk uses a fixed
      // offset. The damage is a percentage of the maximum health: 120 at 50 percent gives 60.
      Explode(_explosionPrefab, house.ExplosionSpawnPoint().Position(), _targetLayerMask,
              house.GetHealthSystem().MaxHealth() * _damageFromMaxHealthPct / 100);
    });
  }

  float _damageFromMaxHealthPct = 0;
  Template<AreaDamage> _explosionPrefab;
  LayerMask _targetLayerMask;

  AUTHORED(ExplodingHousesPerk, UndescribedPerk, _damageFromMaxHealthPct, _explosionPrefab, _targetLayerMask)
};
REGISTER_TYPE(ExplodingHousesPerk)

/// Farmhands run out of a mill that is attacked.
class MeleeMillsPerk final : public UndescribedPerk {
  // Works as the tower guards do, through the same shared call, only with mills as the buildings
  // to watch.
  void OnFirstFrame() override { CallDefendersWhenHit<Mill>(this, _playerUnitPrefab, _amount); }

  Template<PlayerUnit> _playerUnitPrefab;
  float _amount = 0;

  AUTHORED(MeleeMillsPerk, UndescribedPerk, _playerUnitPrefab, _amount)
};
REGISTER_TYPE(MeleeMillsPerk)

/// A tower's hit may kill outright.
class TowerInstantKillEnemyChancePerk final : public UndescribedPerk {
  void OnFirstFrame() override {
    HookTowerHits([this](const Projectile::TargetsDamagedEventArgs& hit) {
      for (const DamagedTarget& target : hit.damagedTargets) {
        // Rolls for each target on its own, so one hit on a group may kill some and spare others.
        // The extra hit equals the target's maximum health, which covers whatever it has left.
        if (Roll(_chancePct)) target.healthSystem->TakeDamage(MakeHit(target.healthSystem->MaxHealth()), nullptr);
      }
    });
  }

  float _chancePct = 0;

  AUTHORED(TowerInstantKillEnemyChancePerk, UndescribedPerk, _chancePct)
};
REGISTER_TYPE(TowerInstantKillEnemyChancePerk)

/// A tower's hit may set off an explosion.
class TowerProjectileExplosionPerk final : public UndescribedPerk {
  void OnFirstFrame() override {
    HookTowerHits([this](const Projectile::TargetsDamagedEventArgs& hit) {
      // One roll decides for the whole hit, however many targets it struck, so a hit sets off at
      // most one explosion.
      if (!Roll(_chancePct)) return;
      // Measured by the damage of the shot that hit, including its multiplier, and not by the harm
      // done to the targets: 40 at 50 percent gives 20.
      const float damage = hit.projectile.GetDamage().GetBaseDamageWithMultiplier()->amount * _damagePct / 100;
      Explode(_explosionPrefab, hit.hitPosition, _targetLayerMask, damage);
    });
  }

  float _chancePct = 0;
  float _damagePct = 0;
  Template<AreaDamage> _explosionPrefab;
  LayerMask _targetLayerMask;

  AUTHORED(TowerProjectileExplosionPerk, UndescribedPerk, _chancePct, _damagePct, _explosionPrefab, _targetLayerMask)
};
REGISTER_TYPE(TowerProjectileExplosionPerk)

/// The town hall sees farther.
class TownHallExtraRangePerk final : public UndescribedPerk {
  void OnFirstFrame() override {
    // Adds to the multiplier instead of scaling it, so bonuses sum up: from 1, two of 0.25 lead to
    // 1.5 and not to 1.5625. It is generic because the data and the target finder are different
    // types with the same accessors.
    const auto widen = [this](auto& it) {
      it.SetSearchRadiusMultiplier(it.SearchRadiusMultiplier() + _searchRadiusBuffAddPct);
    };
    for (TownHallData* data : BuildingDataOfKind<TownHallData>()) widen(*data);
    // The hall gives out its target finder directly, whereas a tower's is reached through its
    // shooter.
    for (TownHall* hall : BuildingsOfKind<TownHall>()) widen(hall->GetTargetFinder());
  }

  /// Added to the multiplier as it stands: 0.25 is a quarter more.
  float _searchRadiusBuffAddPct = 0;

  AUTHORED(TownHallExtraRangePerk, UndescribedPerk, _searchRadiusBuffAddPct)
};
REGISTER_TYPE(TownHallExtraRangePerk)

// The rest have their values, but no effect.

class ExplodingWallsPerk final : public UndescribedPerk {
  float _damageFromMaxHealthPct = 0;
  Template<AreaDamage> _explosionPrefab;
  LayerMask _targetLayerMask;

  AUTHORED(ExplodingWallsPerk, UndescribedPerk, _damageFromMaxHealthPct, _explosionPrefab, _targetLayerMask)
};
REGISTER_TYPE(ExplodingWallsPerk)

class FasterHealthRegenerationHeroPerk final : public UndescribedPerk {
  float _healthRegenerationHealBuffAddPct = 0;

  AUTHORED(FasterHealthRegenerationHeroPerk, UndescribedPerk, _healthRegenerationHealBuffAddPct)
};
REGISTER_TYPE(FasterHealthRegenerationHeroPerk)

class MillFieldDamagesEnemyPerk final : public UndescribedPerk {
  AUTHORED(MillFieldDamagesEnemyPerk, UndescribedPerk)
};
REGISTER_TYPE(MillFieldDamagesEnemyPerk)

class MillFieldEnemyDieMoneyPerk final : public UndescribedPerk {
  AUTHORED(MillFieldEnemyDieMoneyPerk, UndescribedPerk)
};
REGISTER_TYPE(MillFieldEnemyDieMoneyPerk)

class RangedPlayerUnitsWallDamagePerk final : public UndescribedPerk {
  float _damageBuffAddPct = 0;

  AUTHORED(RangedPlayerUnitsWallDamagePerk, UndescribedPerk, _damageBuffAddPct)
};
REGISTER_TYPE(RangedPlayerUnitsWallDamagePerk)

}  // namespace bk
