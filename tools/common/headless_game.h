#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "engine/engine.h"
#include "platform/platform.h"

namespace bk {

/// The real game on a virtual clock, with no display and no network beyond this machine.
class HeadlessGame {
 public:
  static constexpr double kFrame = 1.0 / 60;

  struct Options {
    platform::PlatformOptions platform;
    glm::ivec2 screen{1280, 720};
    std::uint64_t seed = 1;
    AudioOutput audio = AudioOutput::Silent;
    /// Texts by path, which stand in for content files even at start-up.
    std::map<std::string, std::string> content{};
  };

  /// Runs the start-up hook and asks for the boot scene, as the program does.
  explicit HeadlessGame(Options options);

  /// Replies to web requests take no time on this clock.
  void Frame(double seconds = kFrame);
  void RunFor(double seconds);
  /// False if the condition doesn't hold within that much real time.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double mostSeconds);

  /// Draws on an offscreen window, which opens the first time.
  void Draw();
  [[nodiscard]] bool SaveScreenshot(const std::filesystem::path& file);

  platform::Platform& GetPlatform() { return _platform; }

 private:
  platform::Platform _platform;
  Engine _engine;
};

}  // namespace bk
