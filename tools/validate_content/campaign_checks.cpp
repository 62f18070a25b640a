// What a level needs for the way it is played: in a chapter, under its blood trials, or in the gold rush.

#include <set>

#include "combat/buildings/altar_data.h"
#include "combat/buildings/town_hall_data.h"
#include "combat/enemies/enemy_unit_data.h"
#include "combat/enemies/exploding_enemy.h"
#include "combat/hero/player.h"
#include "combat/targeting/target_finder.h"
#include "core/levels/chapter_data.h"
#include "core/levels/chapter_level_data.h"
#include "core/levels/gold_rush_data.h"
#include "core/state/game_manager.h"
#include "engine/content/content.h"
#include "powers/blood_trials/blood_trial_data.h"
#include "powers/blood_trials/cant_build_building.h"
#include "powers/blood_trials/enemy_trials.h"
#include "powers/blood_trials/hero_trials.h"
#include "powers/blood_trials/town_trials.h"
#include "validate_content/checks.h"
#include "validate_content/level_file.h"

namespace bk {
namespace {

using Trials = std::set<const BloodTrial*>;

// Goes through every step of each altar that has a spot in the level, not just the first, since a
// later step may offer the enemy. Kinds are compared by address.
bool AltarCanSummon(const EnemyUnitData& kind, const LevelFile& level) {
  for (const Ref<BuildingData>& building : Game().BuildingDataDB()) {
    const auto* altar = As<AltarData>(building.Get());
    if (!altar || !level.HasSpotFor(*altar)) continue;
    for (const AltarData::Level& step : altar->Levels()) {
      for (const AltarData::BuildingBlueprint& bargain : step.BuildingBlueprints) {
        if (bargain.Enemy.Get() == &kind) return true;
      }
    }
  }
  return false;
}

/// The kinds that can appear in the level and never march, so that their night ends only if they find the hero.
std::vector<const EnemyUnitData*> ChasersOf(const LevelFile& level, const Trials& trials) {
  std::vector<const EnemyUnitData*> chasers;
  for (const std::string& name : Content::Instance().List("data/enemies", ".yaml")) {
    const auto& kind = Content::LoadAsset<EnemyUnitData>("enemies/" + name);
    // A trial can bring in a kind that no night names, by putting it in place of another.
    const auto bringsIt = [&kind](const BloodTrial* trial) {
      const auto* swap = As<EnemyUnitReplacedBy>(trial);
      return swap && &swap->ReplacementUnit() == &kind;
    };
    // The component on the prefab decides what a chaser is, not the file's name. One source is
    // enough: a night, an altar or a trial.
    if (As<EnemyExplodingChasePlayer>(&*kind.Prefab()) &&
        (level.Sends(kind) || AltarCanSummon(kind, level) || std::ranges::any_of(trials, bringsIt))) {
      chasers.push_back(&kind);
    }
  }
  return chasers;
}

// The hero is the only thing that ends a chaser's night, so two things are asked of each: that it
// can see the hero wherever both stand, and that the hero can't be gone for good.
void CheckChasers(const LevelFile& level, const Trials& trials) {
  const int heroLayer = level.Find<Player>().GetEntity().Layer();
  // The length of the grid's size is its diagonal, the farthest apart that two points on it can
  // be. A map of 30 by 40 cells asks for a search radius of at least 50.
  const float across = Length(Vec2(level.Layout().Map().Grid().Size()));
  for (const EnemyUnitData* chaser : ChasersOf(level, trials)) {
    const auto& eyes = chaser->Prefab()->Get<TargetFinder>();
    if (eyes.BaseSearchRadius() < across || !eyes.TargetLayerMask().Contains(heroLayer)) {
      level.Fault("its exploding chasers must see the hero from anywhere");
    }
    if (std::ranges::any_of(trials, [](const BloodTrial* trial) { return As<HeroCantRespawn>(trial) != nullptr; })) {
      level.Fault("with HeroCantRespawn, its exploding chasers would wait for ever");
    }
  }
}

// The first of the base costs, for the first town hall in the database.
int TownHallPrice() {
  const auto isTownHall = [](const Ref<BuildingData>& kind) { return As<TownHallData>(kind.Get()) != nullptr; };
  return (*std::ranges::find_if(Game().BuildingDataDB(), isTownHall))->BaseBuildCosts().front();
}

// Tests only the trials that can clash with what the level holds; a trial of another type passes
// without a word.
void CheckTrial(const LevelFile& level, const BloodTrial& trial) {
  // If the town hall costs 5, the level must start with at least 10.
  if (As<InitialBuildingCostDouble>(&trial) && level.Manager().Money() < 2 * TownHallPrice()) {
    level.Fault("with InitialBuildingCostDouble, its money doesn't buy the town hall");
  }
  if (const auto* ban = As<CantBuildBuilding>(&trial)) {
    if (As<TownHallData>(&ban->GetBuildingData())) level.Fault("a blood trial bans the town hall");
    if (!level.HasSpotFor(ban->GetBuildingData())) level.Fault("a blood trial bans a building that it has no spot for");
  }
  // Only the nights count here: an enemy that comes from an altar alone doesn't satisfy this.
  if (const auto* swap = As<EnemyUnitReplacedBy>(&trial); swap && !level.Sends(swap->EnemyToReplace())) {
    level.Fault("a blood trial replaces an enemy that it never sends");
  }
}

void CheckChapterLevel(const ChapterLevelData& data) {
  const LevelFile level(data.ScenePath());
  // With 10 nights, milestones 5 and 10 pass, while 5 and 5 or 5 and 11 don't.
  if (data.WaveToComplete1() < 1 || data.WaveToComplete2() <= data.WaveToComplete1() ||
      data.WaveToComplete2() > std::ssize(level.Layout().Nights())) {
    level.Fault("its two milestones must ascend, and lie within its nights");
  }

  Trials trials;
  for (const Ref<BloodTrialData>& trial : data.BloodTrials()) {
    // Empty references are left out and the set merges repeated trials, so either makes it smaller
    // than the list. Five entries with one repeated give 4 against 5.
    if (trial) trials.insert(&*trial->GetBloodTrial());
  }
  if (trials.size() != data.BloodTrials().size()) level.Fault("it needs five different blood trials");
  for (const BloodTrial* trial : trials) CheckTrial(level, *trial);
  CheckChasers(level, trials);
}

void CheckGoldRushLevel(const GoldRushLevelData& data) {
  const LevelFile level(data.ScenePath());
  // Spare entries are allowed; only too few are a fault.
  if (level.Manager().GoldRushWaveMoneys().size() < level.Layout().Nights().size()) {
    level.Fault("goldRushWaveMoneys needs an entry for each night");
  }
  // The test for an empty list must come first, as `front` needs an element.
  if (data.FirstWinRewards().empty() || data.FirstWinRewards().front().GetCurrencyType() != CurrencyType::Coin) {
    level.Fault("its first reward must be the coin prize");
  }
  // No trials are passed, so only nights and altars can bring chasers here, and the rule on
  // respawning never applies.
  CheckChasers(level, {});
}

// Each level has its own `Attempt` around both building and checking it, so a file that can't be
// built doesn't keep the others from being checked.
const Check kEveryListedLevelFitsItsMode([] {
  for (const Ref<ChapterData>& chapter : Game().ReleasedChapters()) {
    for (const Ref<ChapterLevelData>& level : chapter->Levels()) Attempt([&] { CheckChapterLevel(*level); });
  }
  for (const Ref<GoldRushLevelData>& level : Game().GetGoldRushData().GoldRushLevels()) {
    Attempt([&] { CheckGoldRushLevel(*level); });
  }
});

}  // namespace
}  // namespace bk
