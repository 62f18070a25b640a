/*
 * Switches a level between its day and night looks and moves the camera to match. `OpenOn` sets up
 * the first day without a journey and picks the day ambience, which the later changes then fade in
 * and out. `FallNight` and `BreakDay` change the visuals at once, start a crossfade of the sounds,
 * and return the tween of the camera's zoom, which runs alongside its move.
 */
#include "level/flow/day_night_cycle.h"

#include "core/audio/audio_manager.h"
#include "core/state/game_manager.h"
#include "core/utilities/my_utilities.h"
#include "engine/audio/audio_source.h"
#include "engine/content/register.h"
#include "engine/render/camera.h"
#include "engine/render/volume.h"
#include "engine/scene/world.h"
#include "level/camera/camera_controller.h"
#include "level/scenery/night_light.h"

namespace bk {
namespace {

EnvironmentType SelectedEnvironment() {
  const GameManager& game = GameManager::Instance();
  // Test mode and a missing selection both fall back to grass, so the level data is read only when
  // there is some.
  if (game.IsTesting() || !game.SelectedLevel) return EnvironmentType::Grass;
  return game.SelectedLevel->SpriteData().GetEnvironmentType();
}

}  // namespace

REGISTER_TYPE(DayNightCycle)

float DayNightCycle::CameraSizeDay() const {
  return MyUtilities::IsIpadAspect() ? _tabletCameraSizeDay : _cameraSizeDay;
}

float DayNightCycle::CameraSizeNight() const {
  return MyUtilities::IsIpadAspect() ? _tabletCameraSizeNight : _cameraSizeNight;
}

void DayNightCycle::OpenOn(Vec2 focus) {
  CameraController& camera = CameraController::Instance();
  // The size goes first, because the position is clamped for the view size that the camera has at
  // that moment.
  camera.Get<Camera>().SetOrthographicSize(CameraSizeDay());
  camera.SetPositionWithinBounds(focus);

  AudioManager& audio = AudioManager::Instance();
  // Has to happen before the first `SetNight`, which fades whichever day source is current.
  audio.SetDayAmbienceAudioSource(SelectedEnvironment());
  audio.FadeAudioSourceIn(audio.DayAmbienceAudioSource(), _ambienceFadeDuration, 1);
}

Tween DayNightCycle::FallNight(Vec2 focus) {
  SetNight(true);
  return MoveView(focus, CameraSizeNight());
}

Tween DayNightCycle::BreakDay(Vec2 focus) {
  SetNight(false);
  return MoveView(focus, CameraSizeDay());
}

void DayNightCycle::ToggleNightLights(bool on) {
  for (NightLight* light : World::FindAll<NightLight>()) light->ToggleLight(on);
}

void DayNightCycle::StopAmbience() {
  // This also runs from `OnDestroy`, when the audio manager may already be gone, so its absence is
  // accepted.
  if (const AudioManager* audio = AudioManager::TryInstance()) {
    audio->DayAmbienceAudioSource().Stop();
    audio->NightAmbienceAudioSource().Stop();
  }
}

void DayNightCycle::SetNight(bool night) {
  _globalVolume->SetProfile(night ? _nightVolumeProfile : _dayVolumeProfile);
  _nightFogShader->SetActive(night);
  ToggleNightLights(night);

  AudioManager& audio = AudioManager::Instance();
  AudioSource& birds = audio.DayAmbienceAudioSource();
  AudioSource& crickets = audio.NightAmbienceAudioSource();
  audio.FadeAudioSourceOut(night ? birds : crickets, _ambienceFadeDuration);
  // Both fades take the same time. By default the night settles at half volume and the day at
  // full.
  audio.FadeAudioSourceIn(night ? crickets : birds, _ambienceFadeDuration, night ? _nightAmbienceVolume : 1);
}

Tween DayNightCycle::MoveView(Vec2 focus, float size) {
  CameraController& controller = CameraController::Instance();
  // The zoom goes first in each frame, so that the move is clamped for the size that is drawn.
  const Tween zoom = TweenProperty(controller.Get<Camera>(), &Camera::OrthographicSize, &Camera::SetOrthographicSize,
                                   size, _cameraTransitionDuration);
  controller.MoveToPositionTween(focus, _cameraTransitionDuration);
  // Same duration and easing as the move, whose default is also `InOutCubic`, so pan and zoom keep
  // step and the end of this tween stands for both.
  return zoom.WithEase(Ease::InOutCubic);
}

}  // namespace bk
