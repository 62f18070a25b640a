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

/// Treats each building of a class once: those in the level now, and the rest as they are placed, which is before
/// their first build.
template <class Kind, class Treatment>
void WatchBuildingsOfKind(Component* power, Treatment treat) {
  for (Kind* building : BuildingsOfKind<Kind>()) treat(*building);
  LevelManager::Instance().OnBuildingAdded.Subscribe(power, [treat](const auto& added) {
    if (auto* match = As<Kind>(&added.building)) treat(*match);
  });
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
