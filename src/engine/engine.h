#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/audio/audio_output.h"

namespace bk {

struct EngineOptions {
  std::filesystem::path contentDirectory;
  std::uint64_t seed = 1;
  AudioOutput audio = AudioOutput::Silent;
};

/// Owns the engine's modules for one run, and knows the order of a frame. It needs a `Platform`, but no window.
class Engine {
 public:
  explicit Engine(const EngineOptions& options);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// Runs one frame that covers this much real time. Draws nothing.
  void Tick(double realSeconds);

 private:
  struct Modules;

  void StepPhysics();

  std::unique_ptr<Modules> _modules;
};

}  // namespace bk
