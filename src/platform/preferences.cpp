/*
 * Keeps a text-to-text map that is read from a YAML file once, on construction; lookups then use
 * the map alone, and each set rewrites the whole file.
 */
#include "platform/preferences.h"

#include <yaml-cpp/yaml.h>

#include <charconv>
#include <tuple>

#include "platform/files.h"
#include "platform/log.h"

namespace bk::platform {

Preferences::Preferences(std::filesystem::path file) : _file(std::move(file)) {
  const auto text = ReadFile(_file);
  if (!text) return;
  try {
    // The conversion finishes before anything is inserted, so a file that fails halfway leaves the
    // map empty, not half filled.
    const auto stored = YAML::Load(*text).as<std::map<std::string, std::string>>();
    _values.insert(stored.begin(), stored.end());
  } catch (const YAML::Exception&) {
    Log::Warning("Can't read {}; using the default preferences", _file.string());
  }
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  const std::string text = GetString(key);
  const char* const end = text.data() + text.size();
  int value = 0;
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // The whole text must be a number that fits an int: "12" gives 12, while "12px", an overflow and
  // the empty text of a missing key give the fallback.
  return error == std::errc() && stop == end ? value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const auto found = _values.find(key);
  return found != _values.end() ? found->second : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) { SetString(key, std::to_string(value)); }

void Preferences::SetString(std::string_view key, std::string_view value) {
  _values[std::string(key)] = value;
  YAML::Emitter yaml;
  yaml << YAML::BeginMap;
  for (const auto& [name, text] : _values) yaml << YAML::Key << name << YAML::Value << text;
  yaml << YAML::EndMap << YAML::Newline;
  // If the write fails, the value still holds for this run.
  std::ignore = WriteFile(_file, yaml.c_str());
}

}  // namespace bk::platform
