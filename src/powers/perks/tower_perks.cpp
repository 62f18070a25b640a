/*
 * Implements the perks that change towers, in three ways. Lasting boosts run once, on the first
 * frame, and scale both the building data and the towers in the level, because each loop reaches
 * objects that the other doesn't. Perks that react to a shot, a fall or an attack register a
 * handler there instead and act when it is called. One perk keeps no handler but compares the
 * nearest tower from frame to frame and moves its boost along. Multipliers start at 1 and chances,
 * shares and amounts at 0, so a value left unauthored changes nothing.
 */
#include <algorithm>

#include "combat/buildings/tower.h"
#include "combat/hero/player.h"
#include "combat/projectiles/projectile.h"
#include "combat/troops/player_unit.h"
#include "core/utilities/scaling.h"
#include "engine/content/register.h"
#include "level/waves/wave_manager.h"
#include "powers/perks/perk.h"
#include "powers/shared/building_kinds.h"
#include "powers/shared/explosion.h"
#include "powers/shared/hero_amounts.h"
#include "powers/shared/night_hooks.h"
#include "powers/shared/retaliation.h"

namespace bk {

/// Towers see farther.
class EagleVisionPerk final : public Perk {
 public:
  std::string GetDisplayDescription() const override { return DescribeIncrease(_searchRadiusMultiplier); }

 private:
  void OnFirstFrame() override {
    for (TowerData* data : BuildingDataOfKind<TowerData>()) ScaleSearchRadius(*data, _searchRadiusMultiplier);
    for (Tower* tower : BuildingsOfKind<Tower>()) {
      // The radius belongs to the target finder inside the shooter, so that is what gets scaled,
      // not the shooter.
      ScaleSearchRadius(tower->GetProjectileShooter().GetTargetFinder(), _searchRadiusMultiplier);
    }
  }

  float _searchRadiusMultiplier = 1;

  AUTHORED(EagleVisionPerk, Perk, _searchRadiusMultiplier)
};
REGISTER_TYPE(EagleVisionPerk)

/// Towers shoot more often.
class ShootFasterTowerPerk final : public Perk {
 public:
  std::string GetDisplayDescription() const override { return DescribeIncrease(_attackSpeedMultiplier); }

 private:
  void OnFirstFrame() override {
    for (TowerData* data : BuildingDataOfKind<TowerData>()) ScaleAttackSpeed(*data, _attackSpeedMultiplier);
    for (Tower* tower : BuildingsOfKind<Tower>()) {
      ScaleAttackSpeed(tower->GetProjectileShooter(), _attackSpeedMultiplier);
    }
  }

  float _attackSpeedMultiplier = 1;

  AUTHORED(ShootFasterTowerPerk, Perk, _attackSpeedMultiplier)
};
REGISTER_TYPE(ShootFasterTowerPerk)

/// Towers last longer and hit harder.
class ReinforcedTowersPerk final : public Perk {
 public:
  std::string GetDisplayDescription() const override { return DescribeIncreases(_healthMultiplier, _damageMultiplier); }

 private:
  void OnFirstFrame() override {
    for (TowerData* data : BuildingDataOfKind<TowerData>()) {
      ScaleHealth(*data, _healthMultiplier);
      ScaleDamage(*data, _damageMultiplier);
    }
    for (Tower* tower : BuildingsOfKind<Tower>()) {
      // Health sits on the tower and damage on its shooter, so the two factors go to different
      // objects here, while the data above takes both.
      ScaleHealth(tower->GetHealthSystem(), _healthMultiplier);
      ScaleDamage(tower->GetProjectileShooter().GetDamage(), _damageMultiplier);
    }
  }

  float _healthMultiplier = 1;
  float _damageMultiplier = 1;

  AUTHORED(ReinforcedTowersPerk, Perk, _healthMultiplier, _damageMultiplier)
};
REGISTER_TYPE(ReinforcedTowersPerk)

/// Towers' shots can be critical.
class TowersCritPerk final : public Perk {
 public:
  std::string GetDisplayDescription() const override {
    return Describe({{"critChancePct", _critChancePct}, {"critDamagePct", _critDamagePct}});
  }

 private:
  void OnFirstFrame() override {
    // Works on the damage of each shot as it is fired, not on the tower's shooter. The percentages
    // are added as points, not multiplied: a shot with a crit chance of 5 and an authored 10 flies
    // with 15.
    HookBuildingsEachNight<Tower>(this, building_event::kFired, [this](Tower&, Projectile& shot) {
      Damage& damage = shot.GetDamage();
      damage.SetCritChancePct(damage.CritChancePct() + _critChancePct);
      damage.SetCritDamagePct(damage.CritDamagePct() + _critDamagePct);
    });
  }

  float _critChancePct = 0;
  float _critDamagePct = 0;

  AUTHORED(TowersCritPerk, Perk, _critChancePct, _critDamagePct)
};
REGISTER_TYPE(TowersCritPerk)

/// A tower blows up as it falls.
class ExplodingTowersPerk final : public Perk {
 public:
  std::string GetDisplayDescription() const override {
    return DescribeShare("damagePct", _damageFromMaxHealthMultiplier);
  }

 private:
  void OnFirstFrame() override {
    HookBuildingsEachNight<Tower>(this, building_event::kFell, [this](Tower& tower) {
      // The blast is centred half a unit above the tower's position. Its damage comes from the
      // maximum health, because the current health is spent by the time a tower falls: a maximum
      // of 200 and a share of 0.5 give 100.
      Explode(_explosionPrefab, tower.Position() + Vec2(0, 0.5F), _targetLayerMask,
              tower.GetHealthSystem().MaxHealth() * _damageFromMaxHealthMultiplier);
    });
  }

  // A share and not a percentage: 0.5 is half of the tower's maximum health.
  float _damageFromMaxHealthMultiplier = 0;
  Template<AreaDamage> _explosionPrefab;
  LayerMask _targetLayerMask;

  AUTHORED(ExplodingTowersPerk, Perk, _damageFromMaxHealthMultiplier, _explosionPrefab, _targetLayerMask)
};
REGISTER_TYPE(ExplodingTowersPerk)

/// Guards run out of a tower that is attacked.
class MeleeTowersPerk final : public Perk {
 public:
  std::string GetDisplayDescription() const override { return Describe({{"spawnAmount", _amount}}); }

 private:
  void OnFirstFrame() override { CallDefendersWhenHit<Tower>(this, _playerUnitPrefab, _amount); }

  Template<PlayerUnit> _playerUnitPrefab;
  // A count held as a float, and handed on unchanged to both the description and the call for
  // defenders.
  float _amount = 0;

  AUTHORED(MeleeTowersPerk, Perk, _playerUnitPrefab, _amount)
};
REGISTER_TYPE(MeleeTowersPerk)

/// By night, the standing tower nearest to the hero shoots more often.
class NearestTowerAttackSpeedBoostPerk final : public Perk {
 public:
  std::string GetDisplayDescription() const override { return DescribeIncrease(_attackSpeedMultiplier); }

 private:
  // Acts only when the nearest tower changes, since scaling on every frame would compound the
  // boost. By day the nearest counts as null, so the first frame after a wave takes the boost
  // back. A boosted tower that falls is no longer a candidate, and the boost passes to the next
  // one.
  void OnFrame() override {
    Tower* nearest = WaveManager::Instance().WaveInProgress() ? NearestStandingTower() : nullptr;
    if (nearest == _currentNearestTower) return;
    // Takes the boost back by its inverse instead of restoring a remembered speed, so scaling by
    // other perks in the meantime survives: 1.25 is undone by 0.8. The multiplier must therefore
    // not be 0.
    if (_currentNearestTower)
      ScaleAttackSpeed(_currentNearestTower->GetProjectileShooter(), 1 / _attackSpeedMultiplier);
    if (nearest) ScaleAttackSpeed(nearest->GetProjectileShooter(), _attackSpeedMultiplier);
    _currentNearestTower = nearest;
  }

  static Tower* NearestStandingTower() {
    // A list of its own, which can be thinned out without touching the level's buildings.
    std::vector<Tower*> towers = BuildingsOfKind<Tower>();
    std::erase_if(towers, [](const Tower* tower) { return !tower->GetHealthSystem().IsAlive(); });
    const auto distance = [](const Tower* tower) { return Distance(tower->Position(), TheHero().Position()); };
    // The minimum of an empty range is undefined, so the empty case has to be answered first. Of
    // two towers equally near, the earlier in the list wins.
    return towers.empty() ? nullptr : std::ranges::min(towers, {}, distance);
  }

  float _attackSpeedMultiplier = 1;

  // The tower that carries the boost now, or null when none does. It is run-time state and so
  // isn't among the authored fields.
  Ref<Tower> _currentNearestTower;

  AUTHORED(NearestTowerAttackSpeedBoostPerk, Perk, _attackSpeedMultiplier)
};
REGISTER_TYPE(NearestTowerAttackSpeedBoostPerk)

}  // namespace bk
