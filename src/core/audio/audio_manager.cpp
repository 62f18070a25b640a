/*
 * Plays the game's sounds and keeps the player's sound and music switches. Effects are played by
 * short-lived copies of a spatial source, limited by distance and by how many of the same variant
 * are playing, while interface sounds share one source. Menu music follows the active scene, and
 * fades are kept per source so that a new one replaces the last. The switches live in the
 * preferences, and ApplySwitches carries them over to the listener and the music sources.
 */
#include "core/audio/audio_manager.h"

#include "core/state/scene_names.h"
#include "engine/audio/audio.h"
#include "engine/base/random.h"
#include "engine/content/register.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "platform/platform.h"

namespace bk {
namespace {

constexpr std::string_view kSoundEnabledKey = "SoundEnabled";
constexpr std::string_view kMusicEnabledKey = "MusicEnabled";

// A key that was never saved reads as 1, so sound and music start switched on.
bool IsOn(std::string_view key) { return platform::Platform::Current().GetPreferences().GetInt(key, 1) == 1; }

void Toggle(std::string_view key) { platform::Platform::Current().GetPreferences().SetInt(key, IsOn(key) ? 0 : 1); }

}  // namespace

REGISTER_TYPE(AudioManager)

void AudioManager::OnCreate() {
  if (!ClaimInstance()) return;
  ApplySwitches();
  _audioSourceUI->SetIgnoreListenerPause(true);
}

void AudioManager::OnFirstFrame() {
  Scenes::Instance().OnActiveSceneChanged.Subscribe(this, &AudioManager::FollowSceneWithMusic);
  // The event tells of later changes, so the scene that is already active is handled here.
  FollowSceneWithMusic();
}

void AudioManager::FollowSceneWithMusic() {
  if (Scenes::ActiveName() == kMainMenuScene) {
    _mainMenuMusicAudioSource->Play();
  } else {
    _mainMenuMusicAudioSource->Stop();
  }
}

void AudioManager::RequestPlaySound(FxSound sound, Vec2 point) {
  const AudioSource* variant = GetAudioSource(sound);
  const Camera* camera = Camera::Main();
  if (!variant || !camera || Distance(camera->Position(), point) > _spatialAudioSourcePrefab->MaxDistance()) return;
  // The limit counts each variant by itself, so a sound with three variants can have up to three
  // times as many copies playing. A variant not yet played starts at 0.
  int& playing = _audioSourcesPlaying[variant];
  if (playing >= _maxOneShotSoundsPlaying) return;
  ++playing;

  AudioSource& copy = _spatialAudioSourcePrefab.SpawnAt(point);
  copy.SetClip(variant->Clip());
  copy.SetVolume(variant->Volume());
  copy.SetPitch(variant->Pitch());
  copy.Play();

  // Pitch changes the playing time: a clip of 1 s at pitch 2 is over in 0.5 s. The copy's removal
  // and the release of its place in the count both wait this long.
  const float seconds = variant->Clip().Length() / variant->Pitch();
  copy.GetEntity().DestroyAfter(seconds);
  RunAfter(seconds, [this, variant] { --_audioSourcesPlaying[variant]; });
}

void AudioManager::PlayOneShotSoundManaged(UiSound sound) {
  const auto entry = std::ranges::find(_soundsUI, sound, &SoundUI::soundType);
  // A sound without an entry or a source is passed over in silence.
  if (entry == _soundsUI.end() || !entry->audioSource) return;
  _audioSourceUI->PlayOneShot(entry->audioSource->Clip(), entry->audioSource->Volume());
}

AudioSource* AudioManager::GetAudioSource(FxSound sound) const {
  const auto entry = std::ranges::find(_soundsFX, sound, &SoundFX::soundType);
  if (entry == _soundsFX.end() || entry->audioSources.empty()) return nullptr;
  return Random::Pick(entry->audioSources);
}

void AudioManager::SetDayAmbienceAudioSource(EnvironmentType environment) {
  _dayAmbienceAudioSource->SetClip(_dayAmbienceAudioClipDB[environment]);
}

void AudioManager::FadeAudioSourceIn(AudioSource& source, float seconds, float targetVolume) {
  source.SetVolume(0);
  source.Play();
  Fade(source, seconds, targetVolume);
}

void AudioManager::FadeAudioSourceOut(AudioSource& source, float seconds) {
  // The source stops when the fade is complete, not before, so it must outlive the fade.
  Fade(source, seconds, 0).OnComplete([&source] { source.Stop(); });
}

Tween AudioManager::Fade(AudioSource& source, float seconds, float targetVolume) {
  Tween& fade = _fades[&source];
  // Without this, an earlier fade would go on setting the same volume, as when a source fades in
  // while it is still fading out.
  fade.Kill();
  fade = TweenProperty(source, &AudioSource::Volume, &AudioSource::SetVolume, targetVolume, seconds);
  return fade;
}

bool AudioManager::IsSoundEnabled() const { return IsOn(kSoundEnabledKey); }

bool AudioManager::IsMusicEnabled() const { return IsOn(kMusicEnabledKey); }

void AudioManager::ToggleSound() {
  Toggle(kSoundEnabledKey);
  ApplySwitches();
}

void AudioManager::ToggleMusic() {
  Toggle(kMusicEnabledKey);
  ApplySwitches();
}

void AudioManager::ApplySwitches() {
  // The sound switch sets the listener's volume, while the music switch mutes the menu music and
  // both ambiences.
  Audio::SetListenerVolume(IsSoundEnabled() ? 1 : 0);
  for (const auto& source : {_mainMenuMusicAudioSource, _dayAmbienceAudioSource, _nightAmbienceAudioSource}) {
    source->SetMuted(!IsMusicEnabled());
  }
}

}  // namespace bk
