#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace bk {

/// Plays its clip, and any number of one-shots over it, in real time. Disabling it stops them all.
class AudioSource final : public Component {
 public:
  AudioSource();
  ~AudioSource() override;

  /// Plays the clip from its start. Does nothing on a source that is hidden or switched off.
  void Play();
  /// Plays another clip once, at this share of the source's volume, without disturbing what is playing.
  void PlayOneShot(const AudioClip& clip, float volume = 1);
  void Stop();
  /// The clip or a one-shot, muted or not.
  bool IsPlaying() const;

  const AudioClip& Clip() const { return _clip; }
  /// Stops the former clip.
  void SetClip(AudioClip clip);
  float Volume() const { return _volume; }
  void SetVolume(float volume) { _volume = volume; }
  float Pitch() const { return _pitch; }
  void SetPitch(float pitch) { _pitch = pitch; }
  /// A muted source plays on, unheard.
  bool IsMuted() const { return _mute; }
  void SetMuted(bool mute) { _mute = mute; }
  void SetIgnoreListenerPause(bool ignore) { _ignoreListenerPause = ignore; }
  float MaxDistance() const { return _maxDistance; }

 private:
  struct Playback;

  int CreationOrder() const override { return kEngineOrder; }
  void OnEnable() override;
  void OnLateFrame() override;
  void OnDisable() override { Stop(); }

  void Start(const AudioClip& clip, float volume, bool isOneShot);
  void StopClip();

  AudioClip _clip;
  float _volume = 1;
  float _pitch = 1;
  bool _loop = false;
  bool _mute = false;
  bool _playOnEnable = false;
  bool _ignoreListenerPause = false;
  /// A positional source is heard from its side of the listener, and fades to nothing between the two distances.
  bool _positional = false;
  float _minDistance = 4;
  float _maxDistance = 16;
  std::vector<Playback> _playbacks;

  AUTHORED(AudioSource, Component, _clip, _volume, _pitch, _loop, _mute, _playOnEnable, _ignoreListenerPause,
           _positional, _minDistance, _maxDistance)
};

}  // namespace bk
