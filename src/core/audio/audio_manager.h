#pragma once

#include <map>
#include <vector>

#include "core/levels/environment_type.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/content/template.h"

namespace bk {

/// Plays the game's effects, interface sounds, music and ambience, and keeps the player's two switches.
class AudioManager final : public Component, public Singleton<AudioManager> {
 public:
  /// The variants of one effect. Each source lends its clip, volume and pitch, and is never played itself.
  struct SoundFX {
    enum class Sound {
      Bow,
      Slash,
      Death,
      Throw,
      SpearStab,
      Ice,
      Club,
      FireShoot,
      BuildingDeath,
      Hit,
      Explosion,
      Chicken,
      Thunder,
      HeavySwordSwing,
      Teleport,
    };

    Sound soundType{};
    std::vector<Ref<AudioSource>> audioSources;

    AUTHORED_RECORD(SoundFX, soundType, audioSources)
  };

  struct SoundUI {
    enum class Sound { Click, Perk, SelectUnit, PlaceUnit, BuildingConstruction, BackClick, Reward, Upgrade };

    Sound soundType{};
    Ref<AudioSource> audioSource;

    AUTHORED_RECORD(SoundUI, soundType, audioSource)
  };

  /// Plays an effect at a point of the world, unless that is out of earshot or enough copies are playing already.
  void RequestPlaySound(SoundFX::Sound sound, Vec2 point);
  void PlayOneShotSoundManaged(SoundUI::Sound sound);
  /// One of the effect's variants, at random.
  AudioSource* GetAudioSource(SoundFX::Sound sound) const;

  AudioSource& DayAmbienceAudioSource() const { return *_dayAmbienceAudioSource; }
  AudioSource& NightAmbienceAudioSource() const { return *_nightAmbienceAudioSource; }
  void SetDayAmbienceAudioSource(EnvironmentType environment);
  /// In game time. A fade takes over from the one that the source was in.
  void FadeAudioSourceIn(AudioSource& source, float seconds, float targetVolume);
  void FadeAudioSourceOut(AudioSource& source, float seconds);

  bool IsSoundEnabled() const;
  bool IsMusicEnabled() const;
  void ToggleSound();
  void ToggleMusic();

 private:
  void OnCreate() override;
  void OnFirstFrame() override;

  void ApplySwitches();
  void FollowSceneWithMusic();
  Tween Fade(AudioSource& source, float seconds, float targetVolume);

  Template<AudioSource> _spatialAudioSourcePrefab;
  Ref<AudioSource> _mainMenuMusicAudioSource;
  std::map<EnvironmentType, AudioClip> _dayAmbienceAudioClipDB;
  Ref<AudioSource> _dayAmbienceAudioSource;
  Ref<AudioSource> _nightAmbienceAudioSource;
  Ref<AudioSource> _audioSourceUI;
  std::vector<SoundFX> _soundsFX;
  /// Of each variant.
  int _maxOneShotSoundsPlaying = 2;
  std::vector<SoundUI> _soundsUI;

  std::map<const AudioSource*, int> _audioSourcesPlaying;
  std::map<const AudioSource*, Tween> _fades;

  AUTHORED(AudioManager, Component, _spatialAudioSourcePrefab, _mainMenuMusicAudioSource, _dayAmbienceAudioClipDB,
           _dayAmbienceAudioSource, _nightAmbienceAudioSource, _audioSourceUI, _soundsFX, _maxOneShotSoundsPlaying,
           _soundsUI)
};

using FxSound = AudioManager::SoundFX::Sound;
using UiSound = AudioManager::SoundUI::Sound;

}  // namespace bk
