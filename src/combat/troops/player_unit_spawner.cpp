/*
 * Keeps one building's group of troops at its size. OnFrame calls Muster by day, which fills all
 * gaps at once and shows a marker until the group is placed, and Reinforce during a wave, which
 * adds one unit per interval. Both go through SpawnUnit, which links the unit to this spawner so
 * that it can report its death and pass on selection. A won wave or an upgrade dismisses the
 * group, and Muster then raises it again.
 */
#include "combat/troops/player_unit_spawner.h"

#include "combat/effects/material_handler.h"
#include "combat/troops/player_unit.h"
#include "combat/troops/player_unit_data.h"
#include "core/utilities/my_utilities.h"
#include "engine/base/clock.h"
#include "engine/content/register.h"
#include "engine/ui/image.h"
#include "level/hud/level_manager_ui.h"
#include "level/hud/player_bubble_marker_ui.h"
#include "level/waves/wave_manager.h"

namespace bk {

REGISTER_TYPE(PlayerUnitSpawner)

const PlayerUnitData* PlayerUnitSpawner::GetPlayerUnitData() const { return _playerUnitData; }

void PlayerUnitSpawner::SetPlayerUnitData(const PlayerUnitData& kind) { _playerUnitData = kind; }

void PlayerUnitSpawner::SetSpawnSpeedMultiplier(float multiplier) {
  // CurrentSpawnInterval divides by this, so 0 would leave no finite interval and a negative
  // number would make the countdown run out at once.
  if (multiplier > 0) _spawnSpeedMultiplier = multiplier;
}

void PlayerUnitSpawner::SelectUnits() {
  Outline(true);
  if (_spawnedPlayerBubbleMarker) _spawnedPlayerBubbleMarker->Selected();
  OnSelected.Raise();
}

void PlayerUnitSpawner::UnselectUnits() {
  Outline(false);
  if (_spawnedPlayerBubbleMarker) _spawnedPlayerBubbleMarker->Unselected();
  OnUnselected.Raise();
}

void PlayerUnitSpawner::PlaceUnits(Vec2 point) {
  for (PlayerUnit* unit : _playerUnits) unit->GetEntity().SetPosition(ScatterAround(point));
  RemoveMarker();
  _playerUnitsMoved = true;
  OnPlaced.Raise();
}

void PlayerUnitSpawner::RemoveUnit(const PlayerUnit& unit) {
  std::erase_if(_playerUnits, [&unit](const PlayerUnit* listed) { return listed == &unit; });
}

void PlayerUnitSpawner::OnFirstFrame() {
  _spawnerUI->Hide();
  WaveManager& waves = WaveManager::Instance();
  waves.OnWaveStarted.Subscribe(this, &PlayerUnitSpawner::RemoveMarker);
  waves.OnWaveWon.Subscribe(this, [this] {
    _reinforcementsSpawned = 0;
    _spawnerUI->Hide();
    Dismiss();
  });
}

void PlayerUnitSpawner::OnFrame() {
  if (WaveManager::Instance().WaveInProgress()) {
    Reinforce();
  } else {
    Muster();
  }
}

void PlayerUnitSpawner::Reinforce() {
  const bool counting = IsShort() && _bloodTrialCanSpawnReinforcements;
  _spawnerUI->SetActive(counting);
  // At full strength the countdown keeps its value and goes on from there at the next loss.
  if (!counting) return;

  _spawnTimeLeft -= Time::Delta();
  if (_spawnTimeLeft <= 0) {
    _spawnTimeLeft = CurrentSpawnInterval();
    ++_reinforcementsSpawned;
    PlayerUnit& unit = SpawnUnit();
    unit.HuntAnywhere();
    // The count has already gone up, so with a multiplier of 1.1 the first reinforcement gets 1.1
    // and the third about 1.33. A won wave sets it back to 0.
    unit.Strengthen(1, std::pow(_reinforcementDamageMultiplier, static_cast<float>(_reinforcementsSpawned)));
  }
  _spawnerFillImage->SetFillAmount(_spawnTimeLeft / CurrentSpawnInterval());
}

void PlayerUnitSpawner::Muster() {
  // Refilled every frame by day, so the first loss of a night waits a full interval: 10 s at a
  // speed of 2 makes 5 s.
  _spawnTimeLeft = CurrentSpawnInterval();
  // SpawnUnit adds to the list, which ends the loop. It also reads the kind, which must be set
  // before the amount rises above 0.
  while (IsShort()) {
    SpawnUnit();
    if (_spawnedPlayerBubbleMarker) _spawnedPlayerBubbleMarker->UpdateAmountText(CurrentSpawnAmount());
  }
  // ShowMarker takes the front unit, so the group must not be empty.
  if (!_playerUnitsMoved && !_spawnedPlayerBubbleMarker && !_playerUnits.empty()) ShowMarker();
}

PlayerUnit& PlayerUnitSpawner::SpawnUnit() {
  PlayerUnit& unit = _playerUnitData->Prefab().SpawnAt(ScatterAround(_site + _spawnPoint->LocalPosition()));
  unit.SetPlayerUnitSpawner(*this);
  _playerUnits.emplace_back(unit);
  return unit;
}

Vec2 PlayerUnitSpawner::ScatterAround(Vec2 point) const {
  // A scatter of 0.2 gives a square 0.4 wide, 0.2 to either side of the point.
  return MyUtilities::GetRandomPositionInsideSquare(point, Vec2(2 * _scatter));
}

void PlayerUnitSpawner::Dismiss() {
  // The entities are destroyed directly, not through Die, so a dismissed group leaves no corpses
  // and plays no death sounds.
  for (PlayerUnit* unit : std::exchange(_playerUnits, {})) {
    if (unit) unit->GetEntity().Destroy();
  }
  RemoveMarker();
  _playerUnitsMoved = false;
}

void PlayerUnitSpawner::Outline(bool outlined) {
  for (const PlayerUnit* unit : _playerUnits) unit->GetMaterialHandler().SelectOutline(outlined);
}

void PlayerUnitSpawner::ShowMarker() {
  PlayerBubbleMarkerUI& marker =
      _playerBubbleMarkerPrefab.SpawnUnder(LevelManagerUI::Instance().MainCanvasRectTransform().GetEntity());
  marker.GetEntity().MoveToFirstSibling();
  marker.Setup(_site + Vec2(0, _markerHeight), _playerUnitData->BubbleMarkerIcon(), CurrentSpawnAmount(),
               *_playerUnits.front());
  _spawnedPlayerBubbleMarker = marker;
}

void PlayerUnitSpawner::RemoveMarker() {
  if (const PlayerBubbleMarkerUI* marker = std::exchange(_spawnedPlayerBubbleMarker, {})) marker->GetEntity().Destroy();
}

}  // namespace bk
