#include "common/bot/town_plan.h"

#include <numeric>

#include "combat/buildings/building.h"
#include "combat/buildings/building_data.h"
#include "common/bot/island.h"
#include "engine/scene/world.h"
#include "level/building/build_spot.h"
#include "level/level_manager.h"
#include "level/waves/wave_manager.h"

namespace bk::bot {
namespace {

// Rules of thumb, such as a player has after a few levels.

/// What one more level of each kind brings in a night.
const std::map<std::string, float, std::less<>> kIncome{{"house", 1}, {"market", 2.3F}, {"mill", 1.8F}, {"mine", 2.6F}};
/// A purchase has to bring in this many times its price.
constexpr float kWorthwhileReturn = 1.5F;
/// The weight of enemies that the hero sees off alone, and what each coin's worth of defences adds to it.
constexpr float kHeroHolds = 600;
constexpr float kCoinHolds = 70;
/// The nights before which it saves up for the town hall's second and third level.
constexpr std::array kHallNights{3, 7};

int LevelOf(const BuildSpot& spot) { return spot.SpawnedBuilding() ? spot.SpawnedBuilding()->Level() : 0; }
std::string KindOf(const BuildSpot& spot) { return std::string(spot.GetBuildingData().AssetName()); }

/// From 0 to 1: how much of these groups a defence on this spot would get at.
float Use(const BuildSpot& spot, const std::vector<Threat>& threats) {
  const std::string kind = KindOf(spot);
  float met = 0;
  float all = 1;
  for (const Threat& threat : threats) {
    const auto stepsWithin = [&](float reach) {
      const auto isNear = [&](Vec2 step) { return Distance(step, spot.Position()) < reach; };
      return static_cast<float>(std::ranges::count_if(threat.route, isNear));
    };
    all += threat.weight;
    if (kind == "tower") met += threat.weight * Clamp01(stepsWithin(6) / 6);
    if (kind == "wall" && !threat.flies) met += threat.weight * Clamp01(stepsWithin(2)) * 0.7F;
    if (kind == "barrack" && !threat.flies) met += threat.weight * 0.75F;
    if (kind == "archery-range") met += threat.weight * 0.75F;
  }
  return met / all;
}

bool IsTonightCovered(const std::vector<BuildSpot*>& spots, const std::vector<Threat>& tonight) {
  float held = kHeroHolds;
  for (const BuildSpot* spot : spots) {
    const std::vector<int>& prices = spot->GetBuildingData().BaseBuildCosts();
    const int spent = std::accumulate(prices.begin(), prices.begin() + LevelOf(*spot), 0);
    held += kCoinHolds * static_cast<float>(spent) * Use(*spot, tonight);
  }
  for (const Threat& threat : tonight) held -= threat.weight;
  return held >= 0;
}

/// The newest of the open options first, and the others in turn. The town hall's go to the hero.
int ChooseOption(const BuildSpot& spot, const std::vector<BuildSpot*>& spots) {
  if (spot.IsBuildingTownHall()) return 0;
  const Building& building = spot.SpawnedBuilding() ? *spot.SpawnedBuilding() : *spot.BuildingPrefab();
  const std::vector<BuildingOption> options = building.GetBuildingOptions();
  std::vector<int> open;
  for (int i = static_cast<int>(options.size()) - 1; i >= 0; --i) {
    if (!options[i].IsLocked()) open.push_back(i);
  }
  const auto isAhead = [&](BuildSpot* it) { return KindOf(*it) == KindOf(spot) && LevelOf(*it) > LevelOf(spot); };
  return open.at(std::ranges::count_if(spots, isAhead) % open.size());
}

}  // namespace

std::optional<Purchase> NextPurchase(const Island& island, const std::string& shunned,
                                     const std::set<const BuildSpot*>& skipped) {
  const int money = LevelManager::Instance().Money();
  const int night = WaveManager::Instance().CurrentWaveIndex();
  const int paydays = static_cast<int>(WaveManager::Instance().Waves().size()) - night - 1;
  const std::vector<BuildSpot*> spots = World::FindAll<BuildSpot>();
  const std::vector<Threat> tonight = island.Threats();
  std::vector<Threat> lately;
  for (int ago = 0; ago <= std::min(night, 3); ++ago) std::ranges::move(island.Threats(ago), back_inserter(lately));

  const auto isOpen = [&](const BuildSpot& spot) {
    return spot.IsForSale() && spot.BuildCost() <= money && !skipped.contains(&spot) && KindOf(spot) != shunned;
  };
  const auto best = [&](float least, const auto& worth) {
    std::optional<Purchase> purchase;
    for (BuildSpot* spot : spots) {
      if (!isOpen(*spot)) continue;
      const float bargain = worth(*spot) / std::max(0.5F, static_cast<float>(spot->BuildCost()));
      if (bargain <= least) continue;
      least = bargain;
      purchase = {spot, ChooseOption(*spot, spots)};
    }
    return purchase;
  };
  const auto hall = [&] { return best(0, [](const BuildSpot& spot) { return spot.IsBuildingTownHall() ? 1.0F : 0; }); };
  const auto defence = [&](float least) {
    return best(least, [&](const BuildSpot& spot) {
      return (Use(spot, tonight) * 2 + Use(spot, lately)) * static_cast<float>(LevelOf(spot) + 2);
    });
  };
  const auto income = [&](const BuildSpot& spot) {
    const auto kind = kIncome.find(KindOf(spot));
    const float safety = 1 - Distance(spot.Position(), TownHallPosition()) / 80;
    return kind == kIncome.end() ? 0 : kind->second * safety * static_cast<float>(paydays);
  };

  const BuildSpot& hallSpot = LevelManager::Instance().TownHallBuildSpot();
  if (LevelOf(hallSpot) == 0) return hall();
  if (!IsTonightCovered(spots, tonight)) {
    if (const auto purchase = defence(0.4F)) return purchase;
  }
  if (const auto purchase = best(kWorthwhileReturn, income)) return purchase;
  if (hallSpot.IsForSale() && paydays > 0 && night >= kHallNights.at(LevelOf(hallSpot) - 1)) return hall();
  if (const auto purchase = defence(0.4F)) return purchase;
  if (const auto purchase = hall()) return purchase;
  return defence(0.05F);
}

}  // namespace bk::bot
