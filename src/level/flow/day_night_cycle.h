#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace bk {

class Volume;
class VolumeProfile;

/// How day and night look and sound, and the camera's journeys between the two.
class DayNightCycle final : public Component {
 public:
  float CameraSizeDay() const;
  float CameraSizeNight() const;
  float CameraTransitionDuration() const { return _cameraTransitionDuration; }

  /// The level's first daylight, at once.
  void OpenOn(Vec2 focus);
  /// Both give a tween that completes when the view has arrived.
  Tween FallNight(Vec2 focus);
  Tween BreakDay(Vec2 focus);

  static void ToggleNightLights(bool on);
  static void StopAmbience();

 private:
  void OnDestroy() override { StopAmbience(); }

  void SetNight(bool night);
  Tween MoveView(Vec2 focus, float size);

  /// With all else that only the night shows.
  Ref<Entity> _nightFogShader;
  Ref<Volume> _globalVolume;
  Ref<VolumeProfile> _dayVolumeProfile;
  Ref<VolumeProfile> _nightVolumeProfile;
  float _cameraTransitionDuration = 1;
  float _cameraSizeDay = 8;
  float _cameraSizeNight = 6;
  float _tabletCameraSizeDay = 10;
  float _tabletCameraSizeNight = 8;
  float _ambienceFadeDuration = 2;
  float _nightAmbienceVolume = 0.5F;

  AUTHORED(DayNightCycle, Component, _nightFogShader, _globalVolume, _dayVolumeProfile, _nightVolumeProfile,
           _cameraTransitionDuration, _cameraSizeDay, _cameraSizeNight, _tabletCameraSizeDay, _tabletCameraSizeNight,
           _ambienceFadeDuration, _nightAmbienceVolume)
};

}  // namespace bk
