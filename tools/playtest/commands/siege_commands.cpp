// Deciding what falls in a night, and seeing what it did. A KIND is the first building of one under data/buildings.

#include <fmt/format.h>

#include "combat/buildings/troop_building.h"
#include "combat/enemies/enemy.h"
#include "combat/troops/player_unit.h"
#include "combat/troops/player_unit_spawner.h"
#include "engine/scene/world.h"
#include "level/waves/wave_manager.h"
#include "playtest/open_level.h"
#include "playtest/vocabulary.h"

namespace bk {
namespace {

// Replaces the usual 30 s of patience in rout, which waits for a whole night.
constexpr double kLongestNight = 400;

// Searches hidden buildings too. With several of a kind it gives the first that World finds, so
// the others can't be named.
Building& NamedBuilding(Words& words) {
  const std::string kind = words.Next();
  for (Building* building : World::FindAll<Building>(Hidden::Include)) {
    if (building->GetBuildingData().AssetName() == kind) return *building;
  }
  throw PlayFailure("no " + kind + " has been built");
}

// Fails for a building that isn't a TroopBuilding. The list is the spawner's own, not a copy, so
// don't hold it while frames run.
const std::vector<Ref<PlayerUnit>>& NamedGroup(Words& words) {
  const auto* home = As<TroopBuilding>(&NamedBuilding(words));
  if (!home) throw PlayFailure("that building has no troops");
  return home->SoldierSpawner().PlayerUnits();
}

// A hit of full maximum health is meant to be enough at whatever health is left: with a maximum of
// 80 it deals 80, even if only 30 remain.
void Kill(HealthSystem& health) { health.TakeDamage(MakeHit(health.MaxHealth()), nullptr); }

const Command kTopple("topple KIND", "Fells that building.",
                      [](Play&, Words& words) { Kill(NamedBuilding(words).GetHealthSystem()); });

const Command kCasualty("casualty KIND", "Kills one of that building's troops.", [](Play&, Words& words) {
  const auto& group = NamedGroup(words);
  // Needed because front() on an empty list is undefined.
  if (group.empty()) throw PlayFailure("none of its troops is left");
  Kill(group.front()->GetHealthSystem());
});

const Command kRout("rout", "Kills every enemy as it comes, until the night is won.", [](Play& play, Words&) {
  OpenLevel();
  // The condition does the killing itself. Await tests it again as frames run, so enemies that
  // come later are struck at a later test. If no wave is in progress, it holds at the first test
  // and the command ends.
  const auto killUntilWon = [] {
    for (const Enemy* enemy : World::FindAll<Enemy>()) Kill(enemy->GetHealthSystem());
    return !WaveManager::Instance().WaveInProgress();
  };
  play.Await(killUntilWon, kLongestNight, [] { return "the night doesn't end"; });
});

const Value kHealth("health KIND", "The percentage that the building has left.", [](Words& words) {
  // Clamped before it is scaled, so the result stays within 0 to 100: a fraction of 0.25 gives 25.
  return fmt::to_string(100 * Clamp01(NamedBuilding(words).GetHealthSystem().Fraction()));
});

const Value kTroops("troops KIND", "How many are in that building's group.",
                    [](Words& words) { return fmt::to_string(NamedGroup(words).size()); });

const Value kAttackers("attackers KIND", "How many enemies are striking at that building.", [](Words& words) {
  const HealthSystem& health = NamedBuilding(words).GetHealthSystem();
  return fmt::to_string(std::ranges::count_if(World::FindAll<Enemy>(), [&health](const Enemy* enemy) {
    // Both have to be true, so an enemy that has picked this building but isn't fighting yet
    // doesn't count. The target is matched by the address of the building's health.
    return enemy->IsFighting() && enemy->CurrentTarget() == &health;
  }));
});

}  // namespace
}  // namespace bk
