/*
 * Runs the town screen between enabling and disabling. Enabling takes over the camera and listens
 * for taps and unlocks; disabling gives both back. A tap goes from screen point to world point to
 * collider to building, and ends in the upgrade popup.
 */
#include "meta/town/town_upgrade_menu.h"

#include "core/audio/audio_manager.h"
#include "core/state/game_manager.h"
#include "core/utilities/my_utilities.h"
#include "engine/content/register.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/tile_map.h"
#include "meta/town/main_menu_camera_controller.h"
#include "meta/town/town_unlock_data.h"
#include "meta/town/town_unlock_popup_ui.h"
#include "meta/town/town_upgrade_building.h"
#include "meta/town/town_upgrade_popup_ui.h"

namespace bk {

REGISTER_TYPE(TownUpgradeMenu)

void TownUpgradeMenu::OnEnable() {
  Input::Instance().OnTap.Subscribe(this, &TownUpgradeMenu::HandleTap);
  _cameraController->Get<Camera>().SetOrthographicSize(MyUtilities::IsIpadAspect() ? _tabletCameraSize : _cameraSize);
  // The bounds come first, because the start position on the next line is fitted into them.
  _cameraController->UpdateBounds(_tilemap->UsedBounds());
  _cameraController->SetPositionWithinBounds(_startPosition);
  _cameraController->SetCanDrag(true);
  for (TownUnlockData* unlock : GameManager::Instance().TownUnlockDataDB()) {
    // The popup appears for unlocks reached while the town is open, whichever code sets them.
    unlock->OnUnlocked.Subscribe(this, [this](const TownUnlockData& reached) { _townUnlockPopup->SetupUI(reached); });
  }
}

void TownUpgradeMenu::OnDisable() {
  Input::Instance().OnTap.Unsubscribe(this);
  _cameraController->Get<Camera>().SetOrthographicSize(_cameraSizeWhenClosed);
  // Touch input ends before the camera is moved back to the origin for the other screens.
  _cameraController->StopTouchInput();
  _cameraController->GetEntity().SetPosition(Vec2(0));
  for (TownUnlockData* unlock : GameManager::Instance().TownUnlockDataDB()) unlock->OnUnlocked.Unsubscribe(this);
}

void TownUpgradeMenu::HandleTap(Vec2 screenPoint) {
  // A tap meant for the open popup or for other UI must not also reach a building behind it.
  if (_townUpgradePopup->IsLive() || MyUtilities::TouchesScreenSpaceUI(screenPoint)) return;
  const Collider* hit = Physics::OverlapPoint(Camera::Main()->ScreenToWorld(screenPoint), _buildingLayer);
  // The collider may sit on a child of the building, so the search goes up through the parents.
  // Without a hit there is nothing to search.
  const auto* building = hit ? hit->FindInParents<TownUpgradeBuilding>() : nullptr;
  if (building) OpenUpgradePopup(building->GetTownUpgradeData());
}

void TownUpgradeMenu::OpenUpgradePopup(TownUpgradeData& upgrade) {
  _townUpgradePopup->SetupUI(upgrade);
  AudioManager::Instance().PlayOneShotSoundManaged(UiSound::Click);
}

}  // namespace bk
