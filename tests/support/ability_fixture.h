#pragma once

#include <memory>
#include <vector>

#include "combat/enemies/enemy.h"
#include "combat/troops/player_unit.h"
#include "engine/scene/world.h"
#include "powers/shared/hero_amounts.h"
#include "support/level_fixture.h"

namespace bk {

/// A night in which the hero, with one item put on, stands where no building can join in. The chances are the real
/// ones, so a test lets him fight until the effect shows.
class AbilityFixture : public LevelFixture {
 protected:
  static constexpr Vec2 kArena{-9, -5};
  static constexpr float kEndlessHealth = 1e5F;
  /// Long enough for the rarest of the chances.
  static constexpr double kPatience = 120;

  struct Blow {
    float amount;
    Entity* attacker;
  };
  using Blows = std::vector<Blow>;

  void StartNightWith(const std::string& gear, int tier) {
    StartLevel({.gear = {{gear, tier}}});
    EnterArena();
  }
  /// With critical hits off, so that amounts are exact.
  void EnterArena() {
    StartNight();
    Hero().Place(kArena);
    HeroMeleeWeapon().GetDamage().SetCritChancePct(0);
    HeroRangedWeapon().GetDamage().SetCritChancePct(0);
  }
  static void DrawMelee() { Hero().SetEquippedWeapon(HeroMeleeWeapon()); }

  /// An enemy that neither moves, fights nor thaws.
  Enemy& Post(Vec2 fromHero, float health = kEndlessHealth, const std::string& kind = "marcher") {
    Enemy& enemy = SpawnEnemy(kind, kArena + fromHero);
    enemy.GetHealthSystem().SetBaseHealth(health);
    enemy.SetEnabled(false);
    return enemy;
  }
  PlayerUnit& Soldier(Vec2 fromHero) {
    PlayerUnit& troop = Content::LoadTemplate("troops/soldier").SpawnAt(kArena + fromHero).Get<PlayerUnit>();
    Frames();
    troop.SetEnabled(false);
    return troop;
  }

  /// Fills up with the hits that it takes from now on.
  static std::shared_ptr<Blows> Watch(HealthSystem& health) {
    auto blows = std::make_shared<Blows>();
    health.OnDamageTaken.Subscribe(&health, [blows](const HealthSystem::DamageTakenEventArgs& hit) {
      blows->push_back({hit.damageInfo->amount, hit.attacker});
    });
    return blows;
  }
  static std::shared_ptr<Blows> Watch(const Unit& unit) { return Watch(unit.GetHealthSystem()); }

  /// The shown objects that came from a template of this name.
  static std::vector<Entity*> Spawned(std::string_view name) {
    std::vector<Entity*> found;
    const auto collect = [&](Entity& entity) {
      if (entity.Name() == name && !entity.IsDoomed()) found.push_back(&entity);
    };
    World::SceneRoots().ForEachInTree(collect, Hidden::Skip);
    return found;
  }
  [[nodiscard]] bool Appears(std::string_view name) {
    return RunUntil([name] { return !Spawned(name).empty(); }, kPatience);
  }
};

}  // namespace bk
