/*
 * Measures what each trial changes by playing the same night with and without it. PlayNight turns
 * a night into a map of readings, and ExpectNight divides each by its plain counterpart and
 * compares the quotient with the factor named in the trial's table row, or 1 if it names none.
 * Pick puts a trial into the level's data and has to come before StartTown. Further tests cover
 * the town hall trial, which changes no reading, and the descriptions in three languages.
 */
#include <fmt/format.h>

#include "combat/buildings/building_data.h"
#include "combat/buildings/tower.h"
#include "combat/buildings/town_hall.h"
#include "combat/enemies/enemy_unit_data.h"
#include "combat/projectiles/projectile_shooter.h"
#include "combat/troops/player_unit_spawner.h"
#include "core/levels/chapter_level_data.h"
#include "engine/navigation/nav_agent.h"
#include "engine/scene/world.h"
#include "engine/text/localization.h"
#include "powers/blood_trials/blood_trial.h"
#include "powers/blood_trials/blood_trial_data.h"
#include "powers/shared/hero_amounts.h"
#include "support/level_fixture.h"

namespace bk {
namespace {

using testing::HasSubstr;
using Readings = std::map<std::string, float>;

// A reading left out of effect must stay as it was, so an empty map means that none may change.
struct TrialCase {
  /// Under data/trials.
  std::string name;
  /// Laid over its template, so that rebalancing leaves the test alone.
  std::string values;
  /// The factors on the readings that it changes.
  Readings effect;
  /// A piece of its English description.
  std::string says;
};

const TrialCase kTrials[] = {
    {"allied-troops-do-not-revive", "", {{"reinforcements come", 0}}, "troops"},
    {"building-upgrades-cost-double", "", {{"second price", 2}, {"third price", 2}}, "Upgrades"},
    {"initial-building-cost-double", "", {{"first price", 2}}, "New buildings"},
    {"buildings-has-less-health",
     "BuildingsHasLessHealth: {healthMultiplier: 0.7}",
     {{"tower health", 0.7F}, {"hall health", 0.7F}},
     " 70%"},
    {"towers-deal-less-damage", "TowersDealLessDamage: {damageMultiplier: 0.6}", {{"tower damage", 0.6F}}, " 60%"},
    {"cant-build-wall", "", {{"wall is on offer", 0}}, "build: Palisade"},
    {"enemies-extra-damage", "EnemiesExtraDamage: {damageMultiplier: 1.1}", {{"enemy damage", 1.1F}}, " 10%"},
    {"enemies-extra-health", "EnemiesExtraHealth: {healthMultiplier: 1.5}", {{"enemy health", 1.5F}}, " 50%"},
    {"enemies-move-faster", "EnemiesMoveFaster: {moveSpeedMultiplier: 1.2}", {{"enemy speed", 1.2F}}, " 20%"},
    {"enemies-explode-upon-death",
     "EnemiesExplodeUponDeath: {damageFromMaxHealthMultiplier: 0.3}",
     {{"share of blast spared", 0.7F}},
     " 30%"},
    {"enemies-regenerate-health",
     "EnemiesRegenerateHealth: {healInterval: 0.5, healMultiplier: 0.1}",
     {{"wound a second later", 0.6F}},
     "regain"},
    {"runner-replaced-by-beast", "", {{"runners planned", 0}}, "Runner is replaced by a Beast"},
    {"hero-cant-respawn", "", {{"hero respawns", 0}}, "until dawn"},
    {"hero-deals-less-damage",
     "HeroDealsLessDamage: {damageMultiplier: 0.8}",
     {{"melee damage", 0.8F}, {"ranged damage", 0.8F}},
     " 80%"},
    {"hero-has-less-health", "HeroHasLessHealth: {healthMultiplier: 0.7}", {{"hero health", 0.7F}}, " 70%"},
    {"town-hall-dies-from-damage", "", {}, "first hit"},
};

class BloodTrials : public LevelFixture {
 protected:
  /// The level that `StartLevel` plays.
  static ChapterLevelData& LevelData() { return *Game().ReleasedChapters().at(0)->Levels().at(1); }

  /// Makes it one of the level's five, since a session saves it as a place among those.
  static void Pick(BloodTrialData& trial) {
    // The list is const to callers, so the cast is what lets a test trial take its first place;
    // the selection then holds that trial alone.
    const_cast<Ref<BloodTrialData>&>(LevelData().BloodTrials()[0]) = trial;
    LevelData().SelectedBloodTrials() = {trial};
  }

  // The nights that the tests play hold only marchers, so that the measured enemies are of one
  // kind; the runners wait in the last two nights, where RunnersPlanned counts them. Wall and
  // house stay unbuilt, which keeps them on offer.
  void StartTown() {
    StartLevel({.nights = {"Z: marcher", "Z: marcher", "Z: marcher", "Z: runner + marcher + runner", "Z: runner"}});
    Build("tower");
    Build("barrack");
  }

  // Counts batches, not units, over all waves, and looks only at the first sub-wave of each.
  static float RunnersPlanned() {
    float runners = 0;
    for (Wave& wave : Waves().Waves()) {
      for (const UnitBatch& batch : wave.SubWaves().front()->UnitBatches()) {
        if (batch.GetEnemyUnitData().AssetName() == "runner") ++runners;
      }
    }
    return runners;
  }

  /// Plays a night, and measures all that any trial could change.
  Readings PlayNight() {
    const Tower& tower = *World::FindFirst<Tower>();
    const BuildingData& towerData = Spot("tower").GetBuildingData();
    Readings readings = {
        {"first price", towerData.GetBuildCost(0)},
        {"second price", towerData.GetBuildCost(1)},
        {"third price", towerData.GetBuildCost(2)},
        {"wall is on offer", Spot("wall").CurrentState() == BuildSpot::State::Initial},
        {"house is on offer", Spot("house").CurrentState() == BuildSpot::State::Initial},
        {"tower health", tower.GetHealthSystem().MaxHealth()},
        {"hall health", Level().SpawnedTownHall()->GetHealthSystem().MaxHealth()},
        {"tower damage", tower.GetProjectileShooter().GetDamage().GetBaseDamageWithMultiplier()->amount},
        {"hero health", MaxHealthShare(1)},
        {"melee damage", MeleeDamageShare(1)},
        {"ranged damage", RangedDamageShare(1)},
        {"hero respawns", Hero().BloodTrialHeroCanRespawn()},
        {"runners planned", RunnersPlanned()},
    };
    StartNight();
    readings["reinforcements come"] = World::FindFirst<PlayerUnitSpawner>()->BloodTrialCanSpawnReinforcements();
    EXPECT_TRUE(RunUntil([] { return World::FindFirst<Enemy>() != nullptr; }));
    Frames();
    Enemy& enemy = *World::FindFirst<Enemy>();
    HealthSystem& health = enemy.GetHealthSystem();
    readings["enemy health"] = health.MaxHealth();
    readings["enemy damage"] = enemy.GetDamage().GetBaseDamageWithMultiplier()->amount;
    readings["enemy speed"] = enemy.Get<NavAgent>().MaxSpeed();

    // Without a healing trial the wait that follows runs out after 0.6 seconds, which is no
    // failure, so its result is dropped.
    health.SetCurrentHealth(health.MaxHealth() / 2);
    // Starting on a beat, if there is one, makes the second that follows hold exactly two.
    std::ignore = RunUntil([&] { return health.Fraction() > 0.5F; }, 0.6);
    // With a heal of 0.1 every 0.5 seconds, the wait ended on a beat. Back at half health, beats
    // at 0.5 and 1.0 seconds raise it to 0.7 within the 1.2, leaving a wound of 0.3 against 0.5
    // without healing, hence the factor 0.6.
    health.SetCurrentHealth(health.MaxHealth() / 2);
    RunFor(1.2);
    readings["wound a second later"] = 1 - health.Fraction();

    // The blast is read from the hero's loss, so the enemy dies on top of him. A loss of 0.3 of
    // the enemy's maximum leaves 0.7 spared; without a blast the reading is 1, which keeps it fit
    // as a divisor.
    enemy.GetEntity().SetPosition(Hero().Position());
    Kill(health);
    readings["share of blast spared"] = 1 - (MaxHealthShare(1) - HeroHealth().CurrentHealth()) / health.MaxHealth();
    WinNight();
    return readings;
  }

  // Takes effect by value because it fills in 1 for the readings not named. Each plain reading has
  // to be nonzero, as it divides.
  void ExpectNight(const char* when, const Readings& plain, Readings effect) {
    for (const auto& [name, value] : PlayNight()) {
      effect.try_emplace(name, 1);
      EXPECT_NEAR(value / plain.at(name), effect[name], 0.001) << name << ", " << when;
    }
  }
};

class EachBloodTrial : public BloodTrials, public testing::WithParamInterface<TrialCase> {};

TEST_P(EachBloodTrial, ChangesWhatItSaysOnceAndOnlyInItsLevel) {
  const auto& [name, values, effect, says] = GetParam();
  // The trial under test is built on the shipped template with the row's values laid over it; the
  // second document is the data entry that points to the result.
  Content::Instance().Provide("templates/tried.yaml", fmt::format("base: trials/{}\n{}", name, values));
  Content::Instance().Provide("data/tried.yaml", fmt::format("{{base: trials/{}, bloodTrial: tried}}", name));
  auto& trial = Content::LoadAsset<BloodTrialData>("tried");
  EXPECT_THAT(trial.GetBloodTrial()->GetDescription(), HasSubstr(says));
  StartTown();
  const Readings plain = PlayNight();

  Pick(trial);
  StartTown();
  ExpectNight("first night", plain, effect);
  // A factor applied once more each night would show here: 0.7 would become 0.49.
  ExpectNight("second night", plain, effect);
  ResumeLevel();
  ExpectNight("resumed", plain, effect);

  // With the selection emptied, a fresh level must read as plain, so nothing of the trial may
  // stick to shared data.
  LevelData().SelectedBloodTrials().clear();
  StartTown();
  ExpectNight("next level", plain, {});
}

INSTANTIATE_TEST_SUITE_P(, EachBloodTrial, testing::ValuesIn(kTrials), [](const auto& info) {
  std::string name = info.param.name;
  std::ranges::replace(name, '-', '_');
  return name;
});

TEST_F(BloodTrials, OneScratchOnTheTownHallLosesTheLevelEvenAfterAResume) {
  Pick(Content::LoadAsset<BloodTrialData>("trials/town-hall-dies-from-damage"));
  for (const bool resumed : {false, true}) {
    StartLevel();
    if (resumed) ResumeLevel();
    StartNight();
    // Makes sure that the hit itself, and not the start or the resume, ends the level.
    ASSERT_FALSE(Level().IsOver());
    Level().SpawnedTownHall()->GetHealthSystem().TakeDamage(MakeHit(1), nullptr);
    EXPECT_TRUE(Level().IsOver()) << resumed;
    Pick(*LevelData().BloodTrials()[0]);
  }
}

TEST_F(BloodTrials, AreDescribedInEveryLanguage) {
  for (const TrialCase& trial : kTrials) {
    // Three locales must give three different texts, so a language that falls back on another's
    // wording makes the set too small.
    std::set<std::string> texts;
    for (const char* language : {"en", "de", "es"}) {
      Localization::Instance().SelectLocale(language);
      const std::string text =
          Content::LoadAsset<BloodTrialData>("trials/" + trial.name).GetBloodTrial()->GetDescription();
      EXPECT_THAT(text, testing::Not(testing::ContainsRegex("^$|[{}]|[0-9][.,][0-9]"))) << trial.name;
      texts.insert(text);
    }
    EXPECT_EQ(texts.size(), 3U) << trial.name;
  }
}

}  // namespace
}  // namespace bk
