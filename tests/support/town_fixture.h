#pragma once

#include "combat/buildings/building_data.h"
#include "engine/scene/world.h"
#include "support/level_fixture.h"

namespace bk {

/// The standard island on its first day, with nothing built and quiet nights ahead.
class TownFixture : public LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    StartLevel({.nights = std::vector<std::string>(8, "Z: marcher"), .buildTownHall = false});
  }

  static Building& Built(const std::string& kind) { return *Spot(kind).SpawnedBuilding(); }
  static void Topple(Building& building) { Kill(building.GetHealthSystem()); }

  void BuildEveryKind() {
    Build("town-hall");
    for (const auto& kind : Game().BuildingDataDB()) {
      if (!Spot(kind->AssetName()).SpawnedBuilding()) Build(kind->AssetName());
    }
    ASSERT_EQ(Level().SpawnedBuildings().size(), 10);
  }

  /// Plays a night in which these kinds fall, and gives what it paid beyond the night's own money.
  int EarningsOfANight(const std::vector<std::string>& falling = {}) {
    const int before = Level().Money();
    StartNight();
    for (const std::string& kind : falling) Topple(Built(kind));
    WinNight();
    return Level().Money() - before - (Waves().CurrentWaveIndex() + 2);
  }
};

}  // namespace bk
