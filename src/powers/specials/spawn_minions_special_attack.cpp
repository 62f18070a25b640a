/*
 * Summons the tier's number of minions at walkable points on a circle around the hero, each with
 * health and damage that are shares of his at that moment.
 */
#include "powers/specials/spawn_minions_special_attack.h"

#include "combat/hero/player.h"
#include "combat/troops/player_unit.h"
#include "core/utilities/my_utilities.h"
#include "engine/content/register.h"
#include "powers/shared/hero_amounts.h"
#include "powers/shared/one_night.h"

namespace bk {
namespace {

constexpr float kSpawnRadius = 0.5F;
constexpr int kSpawnTries = 10;

}  // namespace

REGISTER_TYPE(SpawnMinionsSpecialAttack)

Placeholders SpawnMinionsSpecialAttack::GetPlaceholders() const {
  return {{"cooldown", _cooldownTime},
          {"spawnAmount", _spawnAmount},
          {"healthPct", _healthFromMaxHealthMultiplier, kAsPct},
          {"damagePct", _damageFromMeleeMultiplier, kAsPct}};
}

void SpawnMinionsSpecialAttack::Activate() {
  SpecialAttack::Activate();
  for (int i = 0; i < Current(_spawnAmount); ++i) {
    const auto point =
        MyUtilities::TryGetSpawnPositionCircleEdgeOnWalkableNode(TheHero().Position(), kSpawnRadius, kSpawnTries);
    // A minion that gets no point within the allowed tries is left out and not made up for, so an
    // amount of 4 may bring only 3.
    if (!point) continue;
    // A hero with 200 maximum health and a multiplier of 0.25 gives each minion 50 health.
    SummonTroop(_minionPrefab, *point, MaxHealthShare(Current(_healthFromMaxHealthMultiplier)),
                MeleeDamageShare(Current(_damageFromMeleeMultiplier)));
  }
}

}  // namespace bk
