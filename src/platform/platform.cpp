/*
 * Builds the services around one callback queue and ties them to the options. Poll drives web
 * requests and queued answers, and Current finds the platform opened last among those still alive.
 */
#include "platform/platform.h"

#include <stdexcept>
#include <vector>

#include "platform/links.h"
#include "platform/local_game_services.h"
#include "platform/log.h"
#include "platform/logging_services.h"
#include "platform/startup_error.h"

namespace bk::platform {
namespace {

std::vector<Platform*> livingPlatforms;

std::filesystem::path CloudFolder(const PlatformOptions& options) {
  return options.settings.cloudFolder.empty() ? options.dataDirectory / "cloud" : options.settings.cloudFolder;
}

}  // namespace

// The parameter has been moved from after the first initialiser, so the later ones read _options,
// which must therefore be declared before them.
Platform::Platform(PlatformOptions options)
    : _options(std::move(options)),
      _preferences(DataDirectory() / "preferences.yaml"),
      _web({.extraTrustedAuthority = GetSettings().extraTrustedAuthority, .loopbackOnly = _options.isolated}),
      _gameServices(std::make_unique<LocalGameServices>(DataDirectory(), CloudFolder(_options), _callbacks)),
      _ads(std::make_unique<LoggingAds>(_callbacks)),
      _analytics(std::make_unique<LoggingAnalytics>()),
      _secondAnalytics(std::make_unique<LoggingSecondAnalytics>(_callbacks)),
      _attribution(std::make_unique<LoggingAttribution>()) {
  // A folder that already exists is no error here.
  std::error_code error;
  std::filesystem::create_directories(DataDirectory(), error);
  if (error) {
    throw StartupError(
        fmt::format("Can't use \"{}\" as the data folder: {}", DataDirectory().string(), error.message()));
  }
  // Comes last because a constructor that throws runs no destructor, which would leave a dangling
  // pointer in the list.
  livingPlatforms.push_back(this);
}

Platform::~Platform() { std::erase(livingPlatforms, this); }

Platform& Platform::Current() {
  if (livingPlatforms.empty()) throw std::logic_error("No platform has been opened");
  return *livingPlatforms.back();
}

void Platform::Poll() {
  _web.Poll();
  // What a callback posts while this runs waits for the next Poll.
  _callbacks.Deliver();
}

Window& Platform::OpenWindow(WindowOptions options) {
  // The old window is destroyed before the new one is built; assignment alone would overlap them.
  // References from an earlier call end here.
  _window.reset();
  _window = std::make_unique<Window>(std::move(options));
  return *_window;
}

void Platform::OpenLink(std::string_view link) const {
  // A name in the settings wins; other text is taken as the address itself.
  const auto named = GetSettings().links.find(link);
  const std::string address(named != GetSettings().links.end() ? named->second : link);
  if (!IsWebAddress(address)) return Log::Error("\"{}\" is neither a web address nor a link in the settings", link);

  Log::Info("Opening {}", address);
  // When isolated, the link is only logged, with no warning.
  if (!_options.isolated && !OpenInBrowser(address)) Log::Warning("No browser could open {}", address);
}

}  // namespace bk::platform
