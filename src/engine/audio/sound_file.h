#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

struct sf_private_tag;

namespace bk {

/// Reads a mono or stereo sound file from start to end. One that can't be opened logs an error and reads as empty.
class SoundDecoder {
 public:
  explicit SoundDecoder(const std::filesystem::path& path);

  int Channels() const { return _channels; }
  int SampleRate() const { return _sampleRate; }
  float Length() const { return static_cast<float>(_frames) / static_cast<float>(_sampleRate); }

  /// Up to this many seconds of interleaved samples; none at the end.
  std::vector<std::int16_t> Read(float seconds);
  void Rewind();

 private:
  std::unique_ptr<sf_private_tag, int (*)(sf_private_tag*)> _handle;
  std::int64_t _frames = 0;
  int _channels = 1;
  int _sampleRate = 44100;
};

/// A sound on disk, not opened until something is asked of it.
class SoundFile {
 public:
  explicit SoundFile(std::filesystem::path path) : _path(std::move(path)) {}

  SoundDecoder Open() const { return SoundDecoder(_path); }
  float Length() {
    if (!_length) _length = Open().Length();
    return *_length;
  }

 private:
  std::filesystem::path _path;
  std::optional<float> _length;
};

}  // namespace bk
