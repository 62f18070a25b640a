/*
 * Counts down the time left of each sound and passes gain, pitch and pan to its voice once per
 * late frame. Play and PlayOneShot both go through Start, which adds a playback; OnLateFrame
 * updates the playbacks and removes the finished ones. Without a mixer the voices are null but the
 * countdown is the same.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <limits>

#include "engine/audio/audio.h"
#include "engine/audio/mixer.h"
#include "engine/base/clock.h"
#include "engine/content/register.h"

namespace bk {

REGISTER_TYPE(AudioSource, Play, Stop)

/// Its time is counted here, not read from the device, so that a run is the same with and without one.
struct AudioSource::Playback {
  bool isOneShot;
  float volume;
  float secondsLeft;
  std::unique_ptr<Voice> voice;  // None while the output is silent.
};

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::Play() {
  StopClip();
  Start(_clip, 1, false);
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volume) { Start(clip, volume, true); }

void AudioSource::Stop() { _playbacks.clear(); }

bool AudioSource::IsPlaying() const {
  // A sound that is only ringing out on the device has no time left and no longer counts.
  return std::ranges::any_of(_playbacks, [](const Playback& playback) { return playback.secondsLeft > 0; });
}

void AudioSource::SetClip(AudioClip clip) {
  // Setting the same clip again leaves it playing.
  if (clip != _clip) StopClip();
  _clip = std::move(clip);
}

void AudioSource::OnEnable() {
  if (_playOnEnable) Play();
}

void AudioSource::OnLateFrame() {
  if (_playbacks.empty()) return;

  Voice::Controls controls{.pitch = _pitch, .paused = Audio::IsListenerPaused() && !_ignoreListenerPause};
  float gain = _mute ? 0 : std::clamp(_volume, 0.0F, 1.0F);
  if (_positional) {
    const Vec2 offset = Position() - Audio::ListenerPosition();
    const float distance = Length(offset);
    if (distance >= _maxDistance) {
      gain = 0;
    } else {
      // Full gain up to the minimum distance, then a straight fade: between 4 and 16, a distance
      // of 10 gives (16 - 10) / 12, or half.
      if (distance > _minDistance) gain *= (_maxDistance - distance) / (_maxDistance - _minDistance);
      // The distance is below the maximum here, so the pan stays between -1 and 1.
      controls.pan = offset.x / _maxDistance;
    }
  }

  for (Playback& playback : _playbacks) {
    // Pitch scales the countdown, so at pitch 2 a 3 s clip lasts 1.5 s. A loop's infinite time
    // never runs down.
    if (!controls.paused) playback.secondsLeft -= Time::RealDelta() * _pitch;
    controls.gain = gain * playback.volume;
    if (playback.voice) playback.voice->Update(controls);
  }
  // A device runs a little behind the clock, so a sound is left to ring out.
  std::erase_if(_playbacks, [](const Playback& playback) {
    return playback.secondsLeft <= 0 && (!playback.voice || playback.voice->HasEnded());
  });
}

void AudioSource::Start(const AudioClip& clip, float volume, bool isOneShot) {
  // The length is 0 for an empty clip, so past this check the file pointer can be dereferenced
  // below.
  if (clip.Length() <= 0 || !IsEnabled() || !GetEntity().IsActive()) return;
  const bool loops = _loop && !isOneShot;
  Mixer* mixer = Audio::Instance()._mixer.get();
  _playbacks.push_back({.isOneShot = isOneShot,
                        .volume = volume,
                        .secondsLeft = loops ? std::numeric_limits<float>::infinity() : clip.Length(),
                        .voice = mixer ? mixer->NewVoice(*clip._file, loops) : nullptr});
}

void AudioSource::StopClip() {
  std::erase_if(_playbacks, [](const Playback& playback) { return !playback.isOneShot; });
}

}  // namespace bk
