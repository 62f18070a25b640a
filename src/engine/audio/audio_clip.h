#pragma once

#include <memory>
#include <string>

namespace bk {

class Binder;
class Node;
class SoundFile;

/// A sound, or none. Content names one by its path under content/audio, without ".ogg": `fx/bow-0`.
class AudioClip {
 public:
  AudioClip() = default;

  static AudioClip FromContent(const Node& node, Binder& binder);

  explicit operator bool() const { return _file != nullptr; }
  bool operator==(const AudioClip&) const = default;

  /// In seconds at pitch 1, with or without a sound device; 0 for none.
  float Length() const;

 private:
  friend class AudioSource;

  std::shared_ptr<SoundFile> _file;
};

}  // namespace bk
