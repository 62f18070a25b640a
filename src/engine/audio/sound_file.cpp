/*
 * Decodes sound files with libsndfile into 16-bit samples, each read going on where the last one
 * stopped. Without a handle, reads give nothing and rewinding does nothing.
 */
#include "engine/audio/sound_file.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/log.h"

namespace bk {

SoundDecoder::SoundDecoder(const std::filesystem::path& path) : _handle(nullptr, sf_close) {
  SF_INFO info{};
  _handle.reset(sf_open(path.c_str(), SFM_READ, &info));
  if (!_handle || info.channels > 2) {
    Log::Error("Can't play {}: {}", path.string(), _handle ? "it has more than two channels" : sf_strerror(nullptr));
    // A file with too many channels is then treated like one that didn't open, and the untouched
    // defaults give it a length of 0.
    _handle.reset();
    return;
  }
  _frames = info.frames;
  _channels = info.channels;
  _sampleRate = info.samplerate;
}

std::vector<std::int16_t> SoundDecoder::Read(float seconds) {
  if (!_handle) return {};
  // Rounded up to whole frames: 0.125 s at 44100 Hz is 5513 frames, or 11026 samples in stereo.
  const auto frames = static_cast<sf_count_t>(std::ceil(seconds * static_cast<float>(_sampleRate)));
  std::vector<float> decoded(frames * _channels);
  // Fewer frames come back near the end of the file, and none past it, so the vector shrinks to
  // what was read.
  decoded.resize(sf_readf_float(_handle.get(), decoded.data(), frames) * _channels);

  // A lossy file can overshoot full scale, and the library's own conversion would wrap that into a loud click.
  std::vector<std::int16_t> samples(decoded.size());
  std::ranges::transform(decoded, samples.begin(), [](float sample) {
    return static_cast<std::int16_t>(std::clamp(sample, -1.0F, 1.0F) * std::numeric_limits<std::int16_t>::max());
  });
  return samples;
}

void SoundDecoder::Rewind() {
  if (_handle) sf_seek(_handle.get(), 0, SEEK_SET);
}

}  // namespace bk
