/*
 * Holds a table of perks against a snapshot of the town's numbers. Each row says which numbers a
 * perk scales or raises; the shared test applies that to a stock taken without the perk, then
 * compares whole stocks, so a side effect on another number fails as well. Every row runs twice,
 * with the perk granted after and before the town is built. Two further tests cover what the table
 * can't: compounding per house, and a troop spawned in the same frame as the perk.
 */
#include "support/perk_fixture.h"

namespace bk {
namespace {

struct StatCase {
  std::string perk;
  std::string fields;
  /// What it multiplies and what it adds to. Everything else has to stay as it is.
  std::map<std::string, float> times;
  // Defaulted so that rows with factors alone can leave it out; rows that only add pass an empty
  // map for the factors.
  std::map<std::string, float> plus = {};
};

// Mostly the factor equals the field's value, but the added share of town-hall-extra-range counts
// on top of one: 2 gives 1 + 2 = 3 times the range.
const StatCase kCases[] = {
    {"eagle-vision", "searchRadiusMultiplier: 2", {{"tower.range", 2}}},
    {"shoot-faster-tower", "attackSpeedMultiplier: 2", {{"tower.speed", 2}}},
    {"reinforced-towers", "healthMultiplier: 2, damageMultiplier: 3", {{"tower.health", 2}, {"tower.damage", 3}}},
    {"town-hall-extra-health", "healthMultiplier: 2", {{"town-hall.health", 2}}},
    {"town-hall-reduced-attack-cooldown", "attackSpeedMultiplier: 2", {{"town-hall.speed", 2}}},
    {"town-hall-extra-range", "searchRadiusBuffAddPct: 2", {{"town-hall.range", 3}}},
    {"wall-extra-health", "healthMultiplier: 2", {{"wall.health", 2}}},
    {"fortified-house",
     "healthMultiplier: 2",
     {{"house.health", 2}, {"market.health", 2}, {"mill.health", 2}, {"mine.health", 2}},
     {{"house.armed", 1}, {"market.armed", 1}, {"mill.armed", 1}, {"mine.armed", 1}}},
    {"extra-melee-units", "extraSpawnAmount: 3", {}, {{"barrack.size", 3}, {"troops", 3}}},
    {"extra-ranged-units", "extraSpawnAmount: 3", {}, {{"archery-range.size", 3}, {"troops", 3}}},
    {"faster-training", "spawnSpeedMultiplier: 2", {{"barrack.training", 2}, {"archery-range.training", 2}}},
    {"melee-units-extra-damage", "damageMultiplier: 2", {{"barrack.troop.damage", 2}}},
    {"melee-units-extra-health", "healthMultiplier: 2", {{"barrack.troop.health", 2}}},
    {"ranged-units-extra-damage", "damageMultiplier: 2", {{"archery-range.troop.damage", 2}}},
    {"all-units-get-more-damage-and-health",
     "healthMultiplier: 2, damageMultiplier: 3",
     {{"barrack.troop.health", 2},
      {"barrack.troop.damage", 3},
      {"archery-range.troop.health", 2},
      {"archery-range.troop.damage", 3}}},
    {"extra-health-hero", "healthMultiplier: 2", {{"hero.health", 2}}},
    {"more-houses-more-hero-health", "healthMultiplier: 2", {{"hero.health", 2}}},
    {"extra-dodge-chance-hero", "extraDodgeChancePct: 7", {}, {{"hero.dodge", 7}}},
    {"extra-crit-chance-hero", "extraCritChancePct: 7", {}, {{"melee.crit-chance", 7}, {"ranged.crit-chance", 7}}},
    {"extra-crit-damage-hero", "extraCritDamagePct: 7", {}, {{"melee.crit-damage", 7}, {"ranged.crit-damage", 7}}},
    {"heros-might", "damageMultiplier: 2", {{"melee.damage", 2}, {"ranged.damage", 2}}},
    {"swift-riding", "moveSpeedMultiplier: 2", {{"hero.speed", 2}}},
    {"instant-fortune", "moneyAmount: 7", {}, {{"money", 7}}},
};

// The TEST_F cases share this fixture but carry no parameter, so GetParam may be called only from
// TEST_P bodies.
class StatPerk : public PerkFixture, public testing::WithParamInterface<StatCase> {};

TEST_P(StatPerk, ChangesItsNumbersOnceWhetherTakenAfterOrBeforeBuilding) {
  const StatCase& row = GetParam();
  StartLevel();
  BuildTown();
  Stats expected = TakeStock();
  // Looked up with at, so that a misspelt name can't quietly add a number of its own.
  for (const auto& [name, factor] : row.times) expected.at(name) *= factor;
  for (const auto& [name, amount] : row.plus) expected.at(name) += amount;
  Grant(row.perk, row.fields);
  ExpectStock(expected);

  SCOPED_TRACE("taken first");
  // Even the town hall has to come after the perk here. The expected stock of the first run is
  // reused, so both orders must end in the same numbers.
  StartLevel({.buildTownHall = false});
  Grant(row.perk, row.fields);
  BuildTown();
  ExpectStock(expected);
}

// Test names allow no hyphens, hence PascalCase. They must also be unique, so a perk can have just
// one row.
INSTANTIATE_TEST_SUITE_P(, StatPerk, testing::ValuesIn(kCases),
                         [](const auto& row) { return PascalCase(row.param.perk); });

TEST_F(StatPerk, HousesCompoundButTheirUpgradesDontCount) {
  StartLevel({.rows = R"(
      ~~~~~~~~~~~~~~~~
      ~..............~
      ~.h...h...h....~
      ~..............~
      ~.Z....kk......~
      ~..............~
      ~~~~~~~~~~~~~~~~)"});
  const float before = Hero().GetHealthSystem().MaxHealth();
  Build("house");
  Grant("more-houses-more-hero-health", "healthMultiplier: 2");
  for (BuildSpot* spot : World::FindAll<BuildSpot>()) {
    // Buys on the house that already stands too, which upgrades it. Three houses give 2 * 2 * 2 =
    // 8; if the upgrade counted, it would be 16.
    if (!spot->IsBuildingTownHall()) spot->Buy(0);
  }
  EXPECT_FLOAT_EQ(Hero().GetHealthSystem().MaxHealth(), before * 8);
}

TEST_F(StatPerk, ATroopThatAppearsTogetherWithThePerkIsStrengthenedOnce) {
  StartLevel();
  // Spawned directly, with no frame run before the soldier follows, so both are new in the same
  // frame. The later soldier is the yardstick: strengthening the first one twice would set them
  // apart.
  Content::LoadTemplate("perks/melee-units-extra-health").Spawn();
  const auto soldier = Content::LoadTemplate<PlayerUnit>("troops/soldier");
  const PlayerUnit& together = soldier.SpawnAt({0, -3});
  Frames(2);
  const PlayerUnit& later = soldier.SpawnAt({1, -3});
  Frames(2);
  EXPECT_FLOAT_EQ(together.GetHealthSystem().MaxHealth(), later.GetHealthSystem().MaxHealth());
}

}  // namespace
}  // namespace bk
