#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/base/math.h"
#include "engine/base/service.h"

namespace bk {

class Mixer;
class SoundFile;

/// The listener, and where the mix goes. Sounds start and end at the same frames whatever the output is.
class Audio : public Service<Audio> {
 public:
  explicit Audio(AudioOutput output);
  ~Audio();

  static float ListenerVolume() { return Instance()._listenerVolume; }
  static void SetListenerVolume(float volume);
  /// While paused, every source stands still except those that ignore it.
  static bool IsListenerPaused() { return Instance()._listenerPaused; }
  static void SetListenerPaused(bool paused) { Instance()._listenerPaused = paused; }
  static Vec2 ListenerPosition() { return Instance()._listenerPosition; }

  /// What was mixed since the last call: left and right samples in turn, 44100 pairs a second.
  static std::vector<float> TakeCapture() { return std::exchange(Instance()._capture, {}); }

  /// The loop's side, after the late frame calls.
  void EndFrame(Vec2 listenerPosition);

 private:
  friend class AudioClip;
  friend class AudioSource;

  std::shared_ptr<SoundFile> GetFile(const std::filesystem::path& path);

  AudioOutput _output;
  std::map<std::filesystem::path, std::shared_ptr<SoundFile>> _files;
  std::unique_ptr<Mixer> _mixer;  // None while silent.
  float _listenerVolume = 1;
  bool _listenerPaused = false;
  Vec2 _listenerPosition{0};
  std::vector<float> _capture;
  double _framesOwed = 0;
};

}  // namespace bk
