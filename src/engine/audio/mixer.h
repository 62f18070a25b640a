#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/sound_file.h"

namespace bk {

/// One sound in the mix, heard from its first `Update` until it ends or is destroyed.
class Voice {
 public:
  struct Controls {
    float gain = 1;
    float pitch = 1;
    float pan = 0;  ///< From -1, left, to 1. A stereo sound isn't panned.
    bool paused = false;
  };

  ~Voice();

  /// Called every frame: a long sound is decoded only a little ahead of what is heard.
  void Update(const Controls& controls);
  bool HasEnded() const;

 private:
  friend class Mixer;

  Voice(unsigned source, bool loop) : _source(source), _loop(loop) {}
  int Query(int property) const;
  void FeedStream();

  unsigned _source;
  bool _loop;
  std::optional<SoundDecoder> _stream;
};

/// The OpenAL device and the short sounds decoded for it. It must outlive its voices.
class Mixer {
 public:
  static constexpr int kLoopbackRate = 44100;

  /// None when the machine has no sound device.
  static std::unique_ptr<Mixer> OpenSpeakers();
  /// A mixer that moves only when `Render` is called.
  static std::unique_ptr<Mixer> OpenLoopback();
  ~Mixer();

  /// None when every voice is in use.
  std::unique_ptr<Voice> NewVoice(SoundFile& file, bool loop);
  void SetMasterGain(float gain);
  /// For a loopback mixer: appends this many frames, as left and right samples in turn.
  void Render(int frames, std::vector<float>& samples);

 private:
  struct Native;

  explicit Mixer(std::unique_ptr<Native> native);
  static std::unique_ptr<Mixer> Start(std::unique_ptr<Native> native, const int* attributes);

  std::unique_ptr<Native> _native;
  std::map<const SoundFile*, unsigned> _decoded;
};

}  // namespace bk
