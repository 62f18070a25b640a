#include "level/camera/camera_controller.h"

#include "combat/hero/player.h"
#include "engine/content/register.h"
#include "level/hud/level_manager_ui.h"
#include "level/level_manager.h"
#include "level/scenery/level_outline_creator.h"
#include "level/waves/wave_manager.h"

namespace bk {

REGISTER_TYPE(CameraController)

Tween CameraController::MoveToPositionTween(Vec2 position, float seconds, Ease ease) {
  StopGliding();
  _move.Kill();
  _move =
      TweenProperty(*this, &CameraController::Position, &CameraController::SetPositionWithinBounds, position, seconds);
  return _move.WithEase(ease);
}

Rect CameraController::ViewableArea() const { return _levelOutlineCreator->Outline(); }

void CameraController::OnCreate() { ClaimInstance(); }

void CameraController::OnFirstFrame() {
  DraggableCamera::OnFirstFrame();
  WaveManager::Instance().OnWaveStarted.Subscribe(this, &CameraController::StopTouchInput);
}

void CameraController::OnFrame() {
  const WaveManager& waves = WaveManager::Instance();
  if (waves.WaveTransitionInProgress()) return;
  if (!waves.WaveInProgress()) {
    Glide();
  } else if (!LevelManagerUI::Instance().IsEnemiesInTownHallProximityButtonHeldDown()) {
    SetPositionWithinBounds(LevelManager::Instance().GetPlayer().Position());
  }
}

}  // namespace bk
