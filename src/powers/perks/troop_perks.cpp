/*
 * Implements the perks of troops and of the buildings that train them. Perks on group size and
 * training speed change the building data and the spawners once, on the first frame. Perks on the
 * troops themselves go through WatchTroops, which applies a treatment to those present and then to
 * each newcomer. Most treatments multiply, so a troop must get each one only once, or the factor
 * would compound. Healing runs as an endless sequence that the start of a wave sets going and a
 * won wave stops.
 */
#include "combat/buildings/troop_building.h"
#include "combat/troops/melee_player_unit.h"
#include "combat/troops/player_unit.h"
#include "combat/troops/player_unit_spawner.h"
#include "combat/troops/ranged_player_unit.h"
#include "core/utilities/scaling.h"
#include "engine/content/register.h"
#include "engine/scene/world.h"
#include "level/level_manager.h"
#include "level/waves/wave_manager.h"
#include "powers/perks/perk.h"
#include "powers/shared/building_kinds.h"
#include "powers/shared/explosion.h"

namespace bk {
namespace {

/// Treats each troop of a class once: those in the level now, and the rest as they appear.
template <class Kind, class Treatment>
void WatchTroops(Perk* perk, Treatment treat) {
  // Troops already present raise no further spawn event, so they are treated directly, and the
  // subscription below takes care of the later ones.
  for (Kind* unit : World::FindAll<Kind>()) treat(*unit);
  // The treatment is copied into the handler because it has to outlive this call.
  LevelManager::Instance().OnPlayerUnitSpawned.Subscribe(perk, [treat](PlayerUnit& unit) {
    // The event reports troops of every class, so those of another kind are passed over here; a
    // plain PlayerUnit as Kind lets all of them through.
    if (auto* match = As<Kind>(&unit)) treat(*match);
  });
}

// Adds to the extra amount in the building data and in the spawners of the buildings that exist.
// It adds to what is there instead of overwriting it, so increases sum up: 1 extra unit already
// and 2 from here make 3. Kind and Data must be given as a matching pair, as nothing here ties one
// to the other.
template <class Kind, class Data>
void EnlargeGroups(int extraUnits) {
  // Generic because the data and the spawner are different types that share only this pair of
  // accessors.
  const auto enlarge = [extraUnits](auto& it) { it.SetExtraSpawnAmount(it.ExtraSpawnAmount() + extraUnits); };
  for (Data* data : BuildingDataOfKind<Data>()) enlarge(*data);
  for (Kind* building : BuildingsOfKind<Kind>()) enlarge(building->SoldierSpawner());
}

}  // namespace

/// Barracks keep larger groups.
class ExtraMeleeUnitsPerk final : public Perk {
 public:
  std::string GetDisplayDescription() const override { return Describe({{"spawnAmount", _extraSpawnAmount}}); }

 private:
  void OnFirstFrame() override { EnlargeGroups<Barrack, BarrackData>(_extraSpawnAmount); }

  int _extraSpawnAmount = 0;

  AUTHORED(ExtraMeleeUnitsPerk, Perk, _extraSpawnAmount)
};
REGISTER_TYPE(ExtraMeleeUnitsPerk)

/// Archery ranges keep larger groups.
class ExtraRangedUnitsPerk final : public Perk {
 public:
  std::string GetDisplayDescription() const override { return Describe({{"spawnAmount", _extraSpawnAmount}}); }

 private:
  void OnFirstFrame() override { EnlargeGroups<ArcheryRange, ArcheryRangeData>(_extraSpawnAmount); }

  int _extraSpawnAmount = 0;

  AUTHORED(ExtraRangedUnitsPerk, Perk, _extraSpawnAmount)
};
REGISTER_TYPE(ExtraRangedUnitsPerk)

/// Reinforcements come sooner.
class FasterTrainingPerk final : public Perk {
 public:
  std::string GetDisplayDescription() const override { return DescribeIncrease(_spawnSpeedMultiplier); }

 private:
  void OnFirstFrame() override {
    // Asks for troop buildings in general, not for barracks or archery ranges by name, so the perk
    // isn't tied to one kind of troop.
    for (auto* data : BuildingDataOfKind<TroopBuildingData>()) ScaleSpawnSpeed(*data, _spawnSpeedMultiplier);
    for (auto* home : BuildingsOfKind<TroopBuilding>()) ScaleSpawnSpeed(home->SoldierSpawner(), _spawnSpeedMultiplier);
  }

  float _spawnSpeedMultiplier = 1;

  AUTHORED(FasterTrainingPerk, Perk, _spawnSpeedMultiplier)
};
REGISTER_TYPE(FasterTrainingPerk)

/// Each of a night's reinforcements hits harder than the one before.
class ReinforcementsBecomeStrongerPerk final : public Perk {
 public:
  std::string GetDisplayDescription() const override { return DescribeIncrease(_damageMultiplier); }

 private:
  void OnFirstFrame() override {
    // Set again at every wave's start, so buildings put up since the last one get the factor too.
    // Because the value is set and not multiplied, repeating this night after night doesn't
    // compound it. The perk only hands the factor over; applying it is up to the spawner.
    WaveManager::Instance().OnWaveStarted.Subscribe(this, [this] {
      for (auto* home : BuildingsOfKind<TroopBuilding>()) {
        home->SoldierSpawner().SetReinforcementDamageMultiplier(_damageMultiplier);
      }
    });
  }

  float _damageMultiplier = 1;

  AUTHORED(ReinforcementsBecomeStrongerPerk, Perk, _damageMultiplier)
};
REGISTER_TYPE(ReinforcementsBecomeStrongerPerk)

/// Melee troops hit harder.
class MeleeUnitsExtraDamagePerk final : public Perk {
 public:
  std::string GetDisplayDescription() const override { return DescribeIncrease(_damageMultiplier); }

 private:
  void OnFirstFrame() override {
    // WatchTroops picks out the melee troops, so the treatment itself can work on the base class.
    WatchTroops<MeleePlayerUnit>(this, [this](Unit& unit) { ScaleDamage(unit.GetDamage(), _damageMultiplier); });
  }

  float _damageMultiplier = 1;

  AUTHORED(MeleeUnitsExtraDamagePerk, Perk, _damageMultiplier)
};
REGISTER_TYPE(MeleeUnitsExtraDamagePerk)

/// Melee troops last longer.
class MeleeUnitsExtraHealthPerk final : public Perk {
 public:
  std::string GetDisplayDescription() const override { return DescribeIncrease(_healthMultiplier); }

 private:
  void OnFirstFrame() override {
    // Goes to each troop's own health system, and so has to be repeated for every newcomer;
    // nothing in the building data changes.
    WatchTroops<MeleePlayerUnit>(this, [this](Unit& unit) { ScaleHealth(unit.GetHealthSystem(), _healthMultiplier); });
  }

  float _healthMultiplier = 1;

  AUTHORED(MeleeUnitsExtraHealthPerk, Perk, _healthMultiplier)
};
REGISTER_TYPE(MeleeUnitsExtraHealthPerk)

/// Ranged troops hit harder.
class RangedUnitsExtraDamagePerk final : public Perk {
 public:
  std::string GetDisplayDescription() const override { return DescribeIncrease(_damageMultiplier); }

 private:
  void OnFirstFrame() override {
    WatchTroops<RangedPlayerUnit>(this, [this](Unit& unit) { ScaleDamage(unit.GetDamage(), _damageMultiplier); });
  }

  float _damageMultiplier = 1;

  AUTHORED(RangedUnitsExtraDamagePerk, Perk, _damageMultiplier)
};
REGISTER_TYPE(RangedUnitsExtraDamagePerk)

/// All troops last longer and hit harder.
class AllUnitsGetMoreDamageAndHealthPerk final : public Perk {
 public:
  std::string GetDisplayDescription() const override { return DescribeIncreases(_healthMultiplier, _damageMultiplier); }

 private:
  void OnFirstFrame() override {
    // Health comes first here, though damage is declared first below. Both are floats, so swapping
    // them would compile and quietly exchange the two boosts.
    WatchTroops<PlayerUnit>(this, [this](Unit& unit) { unit.Strengthen(_healthMultiplier, _damageMultiplier); });
  }

  float _damageMultiplier = 1;
  float _healthMultiplier = 1;

  AUTHORED(AllUnitsGetMoreDamageAndHealthPerk, Perk, _damageMultiplier, _healthMultiplier)
};
REGISTER_TYPE(AllUnitsGetMoreDamageAndHealthPerk)

/// A troop blows up as it falls.
class DeathburstPerk final : public Perk {
 public:
  std::string GetDisplayDescription() const override {
    return DescribeShare("damagePct", _damageFromMaxHealthMultiplier);
  }

 private:
  void OnFirstFrame() override {
    WatchTroops<PlayerUnit>(this, [this](Unit& unit) {
      // Subscribes to each troop's own health system, so the handler knows which troop fell. It
      // keeps a reference to the troop, which holds because the event comes from a part of that
      // same troop.
      unit.GetHealthSystem().OnHealthDepleted.Subscribe(this, [this, &unit] {
        // The blast starts a quarter of a unit above the troop's position and is measured by its
        // maximum health, as none is left at this point: 60 with a share of 0.5 gives 30.
        Explode(_explosionPrefab, unit.Position() + Vec2(0, 0.25F), _targetLayerMask,
                unit.GetHealthSystem().MaxHealth() * _damageFromMaxHealthMultiplier);
      });
    });
  }

  float _damageFromMaxHealthMultiplier = 0;
  Template<AreaDamage> _explosionPrefab;
  LayerMask _targetLayerMask;

  AUTHORED(DeathburstPerk, Perk, _damageFromMaxHealthMultiplier, _explosionPrefab, _targetLayerMask)
};
REGISTER_TYPE(DeathburstPerk)

/// Troops heal all through the night.
class SelfHealingSoldiersPerk final : public Perk {
 public:
  std::string GetDisplayDescription() const override { return Describe(); }

 private:
  void OnFirstFrame() override {
    // Starts one healing loop for the wave. The loop has no end of its own, so stopping the
    // sequences on victory is what keeps a second one from running beside it on the next night.
    WaveManager::Instance().OnWaveStarted.Subscribe(this, [this] { Run(KeepHealing()); });
    WaveManager::Instance().OnWaveWon.Subscribe(this, [this] { StopSequences(); });
  }

  // Heals first and waits afterwards, so the first portion comes right as the wave starts. Troops
  // are looked up anew in each round, which includes reinforcements and keeps no pointer to a
  // troop across the wait.
  Sequence KeepHealing() const {
    while (true) {
      for (const PlayerUnit* unit : World::FindAll<PlayerUnit>()) {
        HealthSystem& health = unit->GetHealthSystem();
        // The fallen aren't brought back and the unhurt are left alone. A troop with a maximum of
        // 40 and a share of 0.05 regains 2 each round, however badly it is hurt.
        if (health.IsAlive() && !health.IsFull()) health.Heal(health.MaxHealth() * _healMultiplier);
      }
      // The wait also gives control back to the game; without it the loop would never leave the
      // frame.
      co_await Seconds(_healInterval);
    }
  }

  // Seconds between two rounds, so halving it doubles the healing over a night.
  float _healInterval = 1;
  /// The share of its maximum that a troop regains each time.
  float _healMultiplier = 0;

  AUTHORED(SelfHealingSoldiersPerk, Perk, _healInterval, _healMultiplier)
};
REGISTER_TYPE(SelfHealingSoldiersPerk)

}  // namespace bk
