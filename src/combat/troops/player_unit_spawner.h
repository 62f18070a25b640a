#pragma once

#include <vector>

#include "engine/base/event.h"
#include "engine/content/template.h"
#include "engine/scene/component.h"

namespace bk {

class Image;
class PlayerBubbleMarkerUI;
class PlayerUnit;
class PlayerUnitData;

/// The troop group of one building. By day it is always at full strength and can be moved as one; by night it makes up
/// its losses one by one; every dawn it starts afresh at its building.
class PlayerUnitSpawner final : public Component {
 public:
  Event<> OnSelected;
  Event<> OnUnselected;
  Event<> OnPlaced;

  /// None until the player has picked a kind.
  const PlayerUnitData* GetPlayerUnitData() const;
  void SetPlayerUnitData(const PlayerUnitData& kind);
  const std::vector<Ref<PlayerUnit>>& PlayerUnits() const { return _playerUnits; }

  float BaseSpawnInterval() const { return _baseSpawnInterval; }
  void SetBaseSpawnInterval(float seconds) { _baseSpawnInterval = seconds; }
  float SpawnSpeedMultiplier() const { return _spawnSpeedMultiplier; }
  /// Ignores 0 or less.
  void SetSpawnSpeedMultiplier(float multiplier);
  float CurrentSpawnInterval() const { return _baseSpawnInterval / _spawnSpeedMultiplier; }
  int BaseSpawnAmount() const { return _baseSpawnAmount; }
  void SetBaseSpawnAmount(int amount) { _baseSpawnAmount = amount; }
  int ExtraSpawnAmount() const { return _extraSpawnAmount; }
  void SetExtraSpawnAmount(int amount) { _extraSpawnAmount = amount; }
  /// The size of the group.
  int CurrentSpawnAmount() const { return _baseSpawnAmount + _extraSpawnAmount; }

  bool BloodTrialCanSpawnReinforcements() const { return _bloodTrialCanSpawnReinforcements; }
  void SetBloodTrialCanSpawnReinforcements(bool can) { _bloodTrialCanSpawnReinforcements = can; }
  /// For `ReinforcementsBecomeStrongerPerk`: each of a night's reinforcements hits this many times as hard as the last.
  void SetReinforcementDamageMultiplier(float multiplier) { _reinforcementDamageMultiplier = multiplier; }

  /// Dismisses the group, so that the next frame raises it anew with the building's new numbers.
  void BuildingUpgraded() { Dismiss(); }
  void SelectUnits();
  void UnselectUnits();
  void PlaceUnits(Vec2 point);
  /// For a unit that has fallen.
  void RemoveUnit(const PlayerUnit& unit);

 private:
  void OnCreate() override { _site = Position(); }
  void OnFirstFrame() override;
  void OnFrame() override;

  bool IsShort() const { return std::ssize(_playerUnits) < CurrentSpawnAmount(); }
  void Reinforce();
  void Muster();
  PlayerUnit& SpawnUnit();
  Vec2 ScatterAround(Vec2 point) const;
  void Dismiss();
  void Outline(bool outlined);
  void ShowMarker();
  void RemoveMarker();

  Template<PlayerBubbleMarkerUI> _playerBubbleMarkerPrefab;
  /// The countdown to the next reinforcement, and its dial.
  Ref<Entity> _spawnerUI;
  Ref<Image> _spawnerFillImage;
  Ref<Entity> _spawnPoint;
  /// How high above the building the marker points.
  float _markerHeight = 1.75F;
  /// How far from a point its units may land, on each axis.
  float _scatter = 0.2F;

  Ref<const PlayerUnitData> _playerUnitData;
  float _baseSpawnInterval = 0;
  float _spawnSpeedMultiplier = 1;
  int _baseSpawnAmount = 0;
  int _extraSpawnAmount = 0;
  bool _bloodTrialCanSpawnReinforcements = true;
  float _reinforcementDamageMultiplier = 1;

  /// Where the building comes to rest. The first troops are raised while it is still dropping.
  Vec2 _site{0};
  std::vector<Ref<PlayerUnit>> _playerUnits;
  Ref<PlayerBubbleMarkerUI> _spawnedPlayerBubbleMarker;
  float _spawnTimeLeft = 0;
  int _reinforcementsSpawned = 0;
  bool _playerUnitsMoved = false;

  AUTHORED(PlayerUnitSpawner, Component, _playerBubbleMarkerPrefab, _spawnerUI, _spawnerFillImage, _spawnPoint,
           _markerHeight, _scatter)
};

}  // namespace bk
