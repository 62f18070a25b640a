#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace bk::platform {

/// Small values kept between runs. Each change is written at once. A file that can't be read counts as empty.
class Preferences {
 public:
  explicit Preferences(std::filesystem::path file);

  int GetInt(std::string_view key, int fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = "") const;
  void SetInt(std::string_view key, int value);
  void SetString(std::string_view key, std::string_view value);

 private:
  std::filesystem::path _file;
  std::map<std::string, std::string, std::less<>> _values;
};

}  // namespace bk::platform
