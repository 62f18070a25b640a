#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace bk::platform {

/// The addresses and folders that differ between installations. content/settings.yaml explains each.
struct Settings {
  std::string serverClockAddress;
  std::string rankedServiceAddress;
  std::string androidStorePage;
  std::string iosStorePage;
  std::map<std::string, std::string, std::less<>> links;
  std::filesystem::path extraTrustedAuthority;
  std::filesystem::path cloudFolder;

  /// The shipped settings, under the keys of `overrides` if a file is given.
  /// Throws StartupError, naming file and line, for an unreadable file, an unknown key or a wrong value.
  static Settings Load(const std::filesystem::path& overrides = {});
};

}  // namespace bk::platform
