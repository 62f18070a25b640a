#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/callback_queue.h"
#include "platform/device.h"
#include "platform/game_services.h"
#include "platform/preferences.h"
#include "platform/reporting_services.h"
#include "platform/settings.h"
#include "platform/web_client.h"
#include "platform/window.h"

namespace bk::platform {

/// With only a data folder given, the platform is a test's: the same on every machine, and sealed off from the world.
struct PlatformOptions {
  std::filesystem::path dataDirectory;
  Settings settings = Settings::Load();
  Device device;
  /// While set, web requests reach this machine only and links are logged, not opened.
  bool isolated = true;
};

/// Everything outside the game, for one run. It starts without a window.
class Platform {
 public:
  /// Throws StartupError when the data folder can't be made.
  explicit Platform(PlatformOptions options);
  ~Platform();
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  /// The newest platform alive. There must be one.
  static Platform& Current();

  /// Moves web requests on and delivers the services' results. Called at the start of each frame.
  void Poll();

  Window& OpenWindow(WindowOptions options);
  /// None in a headless run.
  Window* GetWindow() { return _window.get(); }

  /// Opens a web address, or the address that the settings' `links` hold under that name.
  void OpenLink(std::string_view link) const;

  const std::filesystem::path& DataDirectory() const { return _options.dataDirectory; }
  const Settings& GetSettings() const { return _options.settings; }
  const Device& GetDevice() const { return _options.device; }
  Preferences& GetPreferences() { return _preferences; }
  WebClient& Web() { return _web; }
  GameServices& GetGameServices() { return *_gameServices; }
  Ads& GetAds() { return *_ads; }
  Analytics& GetAnalytics() { return *_analytics; }
  SecondAnalytics& GetSecondAnalytics() { return *_secondAnalytics; }
  Attribution& GetAttribution() { return *_attribution; }

 private:
  PlatformOptions _options;
  Preferences _preferences;
  WebClient _web;
  CallbackQueue _callbacks;
  std::unique_ptr<GameServices> _gameServices;
  std::unique_ptr<Ads> _ads;
  std::unique_ptr<Analytics> _analytics;
  std::unique_ptr<SecondAnalytics> _secondAnalytics;
  std::unique_ptr<Attribution> _attribution;
  std::unique_ptr<Window> _window;
};

}  // namespace bk::platform
