/*
 * Boils a town down to a map of named numbers, so that a perk can be tested by its effect on them.
 * A test builds the town, takes stock, grants the perk, changes the numbers that should differ and
 * expects that stock. Numbers left alone in the map thereby prove that the perk touches nothing
 * else there.
 */
#pragma once

#include <fmt/format.h>

#include <cctype>
#include <map>

#include "combat/buildings/economy_building.h"
#include "combat/buildings/troop_building.h"
#include "combat/hero/weapon.h"
#include "combat/projectiles/projectile_shooter.h"
#include "combat/targeting/target_finder.h"
#include "combat/troops/player_unit.h"
#include "combat/troops/player_unit_spawner.h"
#include "engine/scene/world.h"
#include "powers/perks/perk_manager.h"
#include "support/level_fixture.h"

namespace bk {

/// "eagle-vision" gives "EagleVision".
inline std::string PascalCase(std::string_view name) {
  std::string joined;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (name[i] == '-') continue;
    // The test for the first letter has to come first, as there is no character before it to look
    // at.
    joined += i == 0 || name[i - 1] == '-' ? static_cast<char>(std::toupper(name[i])) : name[i];
  }
  return joined;
}

class PerkFixture : public LevelFixture {
 protected:
  using Stats = std::map<std::string, float>;

  /// Spawns one of templates/perks with the test's own values, so that rebalancing breaks nothing.
  void Grant(const std::string& perk, const std::string& fields = "") {
    // The component's name is derived from the file's: "eagle-vision" gives `{base:
    // perks/eagle-vision, EagleVisionPerk: {...}}`, with the fields inside the inner braces.
    SpawnYaml(fmt::format("{{base: perks/{}, {}Perk: {{{}}}}}", perk, PascalCase(perk), fields));
    Frames(2);
  }

  /// One of every kind that some perk is about, with its troops out.
  void BuildTown() {
    // Skipped if it stands, since building again would buy an upgrade. The kinds below have no
    // such check, so call this once per level.
    if (!Level().SpawnedTownHall()) Build("town-hall");
    for (const char* kind : {"tower", "wall", "house", "market", "mill", "mine", "barrack", "archery-range"})
      Build(kind);
    Frames(2);
  }

  /// Every number of the hero, the buildings and their troops that a perk can change.
  static Stats TakeStock() {
    Stats stats{{"hero.health", Hero().GetHealthSystem().MaxHealth()},
                {"hero.dodge", Hero().GetHealthSystem().DodgeChancePct()},
                {"hero.speed", Hero().MoveSpeed()},
                {"money", Level().Money()},
                {"troops", World::FindAll<PlayerUnit>().size()},
                {"free-spots", std::ranges::count_if(World::FindAll<BuildSpot>(), &BuildSpot::IsFree)}};
    Note(stats, "melee", Hero().SpawnedMeleeWeapon().GetDamage());
    Note(stats, "ranged", Hero().SpawnedRangedWeapon().GetDamage());
    // Keys are made from the kind, so of two buildings of one kind only the later one is kept.
    for (const Building* building : Level().SpawnedBuildings()) Note(stats, *building);
    return stats;
  }

  static void ExpectStock(const Stats& expected) {
    const Stats actual = TakeStock();
    // With equal sizes, and `at` throwing for a name that is missing, both maps must hold the same
    // names.
    ASSERT_EQ(actual.size(), expected.size());
    for (const auto& [name, value] : expected) EXPECT_NEAR(actual.at(name), value, 0.01) << name;
  }

 private:
  static void Note(Stats& stats, const std::string& owner, const Damage& damage) {
    stats[owner + ".damage"] = damage.GetBaseDamageWithMultiplier()->amount;
    stats[owner + ".crit-chance"] = damage.CritChancePct();
    stats[owner + ".crit-damage"] = damage.CritDamagePct();
  }

  static void Note(Stats& stats, const Building& building) {
    const std::string kind = building.GetBuildingData().AssetName();
    stats[kind + ".health"] = building.GetHealthSystem().MaxHealth();
    if (const auto* shooter = building.FindInChildren<ProjectileShooter>()) {
      Note(stats, kind, shooter->GetDamage());
      stats[kind + ".armed"] = shooter->IsLive() ? 1 : 0;
      // Attacks per second rather than the time between them, so that faster is more: an interval
      // of 0.5 gives 2.
      stats[kind + ".speed"] = 1 / shooter->CurrentAttackInterval();
      stats[kind + ".range"] = shooter->GetTargetFinder().CurrentSearchRadius();
    }
    if (const auto* home = As<TroopBuilding>(&building)) {
      const PlayerUnitSpawner& group = home->SoldierSpawner();
      stats[kind + ".size"] = static_cast<float>(group.PlayerUnits().size());
      // The hundredfold keeps small changes above the tolerance of 0.01: intervals of 20 and 25
      // give 5 and 4, where plain fractions would give 0.05 and 0.04.
      stats[kind + ".training"] = 100 / group.CurrentSpawnInterval();
      // The last troop stands for its group. There must be one, as `back` on an empty list is
      // undefined, hence the frames at the end of `BuildTown`.
      stats[kind + ".troop.health"] = group.PlayerUnits().back()->GetHealthSystem().MaxHealth();
      Note(stats, kind + ".troop", group.PlayerUnits().back()->GetDamage());
    }
  }
};

}  // namespace bk
