#pragma once

#include "combat/buildings/box_shape.h"
#include "engine/base/event.h"
#include "engine/content/template.h"
#include "engine/scene/component.h"

namespace bk {

class Building;
class BuildingData;
class InitialBuildSpotUI;
class Sprite;

/// The place of one building. It opens when the town hall is high enough, and never lets its building outgrow the hall.
class BuildSpot final : public Component {
 public:
  enum class State {
    /// Nothing is offered yet.
    Locked,
    /// Empty, and can be built on.
    Initial,
    /// Built, and can be upgraded.
    Upgrade,
    /// Built, with no upgrade to be had for now.
    Select,
  };

  struct OnBuildingBuiltEventArgs {
    BuildSpot& Spot;
    Building& BuiltBuilding;
  };

  /// Which of its building data's spot templates this is.
  int Index() const { return _index; }
  State CurrentState() const { return _currentState; }
  /// Whether it offers a first build or an upgrade.
  bool IsForSale() const { return _currentState == State::Initial || _currentState == State::Upgrade; }
  const Template<Building>& BuildingPrefab() const { return _buildingPrefab; }
  BuildingData& GetBuildingData() const;
  bool IsBuildingTownHall() const;
  /// None until the first build.
  Building* SpawnedBuilding() const { return _spawnedBuilding; }

  int TownHallLevelToBuild() const { return _townHallLevelToBuild; }
  void SetTownHallLevelToBuild(int level) { _townHallLevelToBuild = level; }
  /// The price of the next build or upgrade.
  int BuildCost() const { return _buildCost; }
  void SetBuildCost(int cost);
  /// Whether the next build or upgrade costs nothing.
  bool IsFree() const { return _isFree; }
  void SetIsFree(bool free);

  /// Builds or upgrades. Taking the money is the caller's business.
  void Buy(int selectedBuildingOptionIndex);
  void UpdateState();
  /// The answer to a tap: glides the camera here and opens the building menu.
  void ActivateUI();
  /// What of the world the pictures of its sign cover when it is shown.
  Rect SignReach() const;
  /// What of the world its building may come to cover, at any level and in any look.
  Rect BuildingReach() const;

  void CheckActivateUpgradeRangeUI(int selectedBuildingOptionIndex);
  void CheckActivateCurrentRangeUI();
  void CheckDeactivateRangeUI();

  /// After every build and upgrade.
  Event<const OnBuildingBuiltEventArgs&> OnBuildingBuilt;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;

  /// The building, or its template while there is none.
  const Building& BuildingOrPrefab() const;
  bool IsForbiddenByBloodTrial() const;
  State DueState() const;
  void RefreshBuildCost();
  /// Shows or hides the sign or the price label, whichever the state calls for.
  void ShowOffer(bool shown);
  void ShowRange(Vec2 center, float radius);
  void GlideCameraHere();

  int _index = 0;
  State _currentState = State::Locked;
  Template<Building> _buildingPrefab;
  Ref<Entity> _buildingSpawnPoint;
  /// Its parent is what is placed, shown and hidden.
  Ref<Sprite> _rangeImage;
  int _townHallLevelToBuild = 1;
  /// About the spawn point: the building's pictures and price label, whatever it grows into.
  BoxShape _buildingReach;

  Ref<Building> _spawnedBuilding;
  Ref<InitialBuildSpotUI> _initialBuildSpotUI;
  int _buildCost = 0;
  bool _isFree = false;

  AUTHORED(BuildSpot, Component, _index, _currentState, _buildingPrefab, _buildingSpawnPoint, _rangeImage,
           _townHallLevelToBuild, _buildingReach)
};

}  // namespace bk
