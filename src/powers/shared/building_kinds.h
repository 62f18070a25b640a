#pragma once

#include <vector>

#include "combat/buildings/building.h"
#include "combat/buildings/building_data.h"
#include "core/state/game_manager.h"
#include "level/level_manager.h"

namespace bk {

/// The level's buildings of one class, in order of placement, fallen ones included.
template <class Kind>
std::vector<Kind*> BuildingsOfKind() {
  std::vector<Kind*> buildings;
  for (Building* building : LevelManager::Instance().SpawnedBuildings()) {
    if (auto* match = As<Kind>(building)) buildings.push_back(match);
  }
  return buildings;
}

/// The building data of one class. A building reads its data only as it is built or upgraded, so a power that edits
/// this makes the same edit to those already standing. The next level starts by resetting the multipliers.
template <class Data>
std::vector<Data*> BuildingDataOfKind() {
  std::vector<Data*> assets;
  for (BuildingData* data : GameManager::Instance().BuildingDataDB()) {
    if (auto* match = As<Data>(data)) assets.push_back(match);
  }
  return assets;
}

}  // namespace bk
