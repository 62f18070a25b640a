/*
 * Turns taps into selecting, placing and building. HandleTap sorts out the interface and the time
 * of day, TapWorld looks for what lies under the point, and both change the selection through
 * HandleSelectUnit and DropSelection. A unit takes precedence over a building, and a building over
 * open ground.
 */
#include "level/input/level_taps.h"

#include "combat/targeting/selectable.h"
#include "core/audio/audio_manager.h"
#include "core/utilities/my_utilities.h"
#include "engine/content/register.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "level/building/build_spot.h"
#include "level/hud/level_manager_ui.h"
#include "level/waves/wave_manager.h"

namespace bk {

REGISTER_TYPE(LevelTaps)

void LevelTaps::HandleSelectUnit(ISelectable& unit) {
  // Noted before DropSelection empties the selection; a second tap on the same unit therefore only
  // unselects it.
  const bool wasSelected = _currentSelectedUnit == &unit;
  DropSelection();
  if (wasSelected) return;
  _currentSelectedUnit = {&unit, dynamic_cast<const Object&>(unit)};
  unit.Select();
  AudioManager::Instance().PlayOneShotSoundManaged(UiSound::SelectUnit);
}

void LevelTaps::OnFirstFrame() { Input::Instance().OnTap.Subscribe(this, &LevelTaps::HandleTap); }

void LevelTaps::HandleTap(Vec2 screenPoint) {
  // Asked before the menu closes, or the start button that comes back would swallow a tap meant for the ground.
  const bool onInterface = MyUtilities::TouchesScreenSpaceUI(screenPoint);
  LevelManagerUI::Instance().CheckCloseBuildingMenu(screenPoint);
  if (onInterface) {
    // A tap on the interface ends the selection even during a wave, whereas one on the world is
    // then ignored.
    DropSelection();
  } else if (!WaveManager::Instance().WaveInProgress()) {
    TapWorld(Camera::Main()->ScreenToWorld(screenPoint));
  }
}

void LevelTaps::TapWorld(Vec2 point) {
  const Collider* unitArea = Physics::OverlapPoint(point, _unitLayer);
  if (ISelectable* unit = unitArea ? unitArea->FindInParents<ISelectable>() : nullptr) {
    HandleSelectUnit(*unit);
    return;
  }

  const Collider* buildingArea = Physics::OverlapPoint(point, _buildingLayer);
  if (BuildSpot* spot = buildingArea ? buildingArea->FindInParents<BuildSpot>() : nullptr) spot->ActivateUI();

  // A collider on the unit layer without a selectable gets this far. It leaves the selection as it
  // is.
  if (unitArea || !_currentSelectedUnit) return;
  // A building or an obstacle under the point prevents the placing, but the selection still ends
  // below.
  if (!buildingArea && !Physics::OverlapPoint(point, _obstacleLayer)) {
    _currentSelectedUnit->Place(point);
    AudioManager::Instance().PlayOneShotSoundManaged(UiSound::PlaceUnit);
  }
  DropSelection();
}

void LevelTaps::DropSelection() {
  // The selection is emptied before Unselect runs, so code called from there already finds none.
  if (ISelectable* unit = std::exchange(_currentSelectedUnit, {})) unit->Unselect();
}

}  // namespace bk
