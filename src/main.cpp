/*
 * Reads the command line, opens the window, starts the engine and runs the frame loop until the
 * player quits. Each frame takes the window's events, advances the game by the time since the last
 * frame, draws and presents. Failures anywhere on the way travel as exceptions to main, which
 * prints them and returns a failure code.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <regex>
#include <thread>

#include "core/boot/bootstrapper.h"
#include "core/state/scene_names.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "platform/paths.h"
#include "platform/platform.h"
#include "platform/startup_error.h"

namespace bk {
namespace {

/// Keeps the loop from spinning where presenting doesn't wait for the display, as when the window is hidden.
constexpr std::chrono::milliseconds kShortestFrame{4};

struct Flags {
  std::string dataDirectory;
  std::string settingsFile;
  std::string windowSize = "1280x720";
};

// Takes three or four digits a side without a leading zero, so 100 to 9999: "800x600" passes,
// "99x600" doesn't. The pattern also keeps the numbers well within what stoi can hold.
glm::ivec2 ParseWindowSize(const std::string& text) {
  std::smatch size;
  if (!std::regex_match(text, size, std::regex(R"(([1-9]\d{2,3})x([1-9]\d{2,3}))"))) {
    throw platform::StartupError(fmt::format("--window: \"{}\" is not a size such as 1280x720", text));
  }
  return {std::stoi(size[1]), std::stoi(size[2])};
}

void RunUntilQuit(Engine& engine, platform::Window& window) {
  using Clock = std::chrono::steady_clock;
  for (auto lastFrame = Clock::now();;) {
    for (platform::WindowEvent& event : window.PollEvents()) {
      // Leaves at once, without another tick or drawing.
      if (std::holds_alternative<platform::QuitEvent>(event)) return;
      Input::Instance().Push(std::move(event));
    }
    Screen::SetSize(window.Size());
    const auto now = Clock::now();
    // The exchange stores this frame's time and hands back the previous one, so the difference is
    // the length of the last whole frame, sleep included.
    engine.Tick(std::chrono::duration<double>(now - std::exchange(lastFrame, now)).count());
    window.SetTextEntry(Input::WantsTextEntry());
    Renderer::Instance().Draw();
    window.Present();
    // Counted from the start of the frame: after 1 ms of work it sleeps about 3, after 6 ms not at
    // all.
    std::this_thread::sleep_until(now + kShortestFrame);
  }
}

void Play(const Flags& flags) {
  // Parsed first, so that a bad size fails before a window opens.
  const glm::ivec2 windowSize = ParseWindowSize(flags.windowSize);
  platform::Platform platform({
      .dataDirectory = flags.dataDirectory.empty() ? platform::DefaultDataDirectory().string() : flags.dataDirectory,
      .settings = platform::Settings::Load(flags.settingsFile),
      .device = platform::Device::Detect(),
      .isolated = false,
  });
  platform::Window& window = platform.OpenWindow({.size = windowSize});
  window.SetIcon(platform::ContentDirectory() / "icon.svg");

  // Declared after the platform and therefore destroyed before it, while the window still exists.
  Engine engine({.contentDirectory = platform::ContentDirectory(),
                 .seed = std::random_device()(),
                 .audio = AudioOutput::Speakers});
  // Set before the boot scene loads, since the loop sets it only from the first frame on.
  Screen::SetSize(window.Size());
  Bootstrapper::Execute();
  Scenes::Load(kBootScene);
  RunUntilQuit(engine, window);
}

}  // namespace
}  // namespace bk

int main(int argc, char** argv) try {
  bk::Flags flags;
  CLI::App app("Brightkeep: build by day, hold the town by night.", "brightkeep");
  app.add_option("--data-dir", flags.dataDirectory, "Where saves and preferences are kept")->type_name("DIR");
  app.add_option("--settings", flags.settingsFile, "Overrides keys of content/settings.yaml")->type_name("FILE");
  app.add_option("--window", flags.windowSize, "The window's size in pixels")->type_name("WxH")->capture_default_str();

  try {
    // Asking for help is thrown as a Success and ends with the exit code the library gives it.
    // Real parse errors pass this handler by and reach the outer one.
    app.parse(argc, argv);
  } catch (const CLI::Success& help) {
    return app.exit(help);
  }
  bk::Play(flags);
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  std::fprintf(stderr, "brightkeep: %s\n", error.what());
  return EXIT_FAILURE;
}
