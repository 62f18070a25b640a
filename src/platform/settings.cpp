/*
 * Builds the settings by laying YAML files over one another: the shipped file first, then the
 * overrides, if given. ApplyFile parses a file and hands each entry to Apply, which checks the
 * value and stores it. A YAML::Exception, whether from the parser or from Reject, becomes a
 * StartupError there, so the helpers need to know only the node at fault.
 */
#include "platform/settings.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include "platform/files.h"
#include "platform/links.h"
#include "platform/paths.h"
#include "platform/startup_error.h"

namespace bk::platform {
namespace {

[[noreturn]] void Reject(const YAML::Node& node, const std::string& reason) {
  throw YAML::Exception(node.Mark(), reason);
}

// Null passes because an empty file, or `links` with nothing under it, simply has no entries to
// loop over.
void ExpectMap(const YAML::Node& node) {
  if (!node.IsMap() && !node.IsNull()) Reject(node, "expected lines of the form \"key: value\"");
}

std::string ReadAddress(const YAML::Node& node) {
  if (!IsWebAddress(node.Scalar())) Reject(node, "expected an http or https address");
  return node.Scalar();
}

// A relative path counts from the settings file's folder: "ca.pem" in /opt/game gives
// /opt/game/ca.pem. An absolute path replaces the folder, and an empty value gives an empty path,
// so an override can clear an earlier one.
std::filesystem::path ReadPath(const YAML::Node& node, const std::filesystem::path& folder) {
  if (!node.IsScalar() && !node.IsNull()) Reject(node, "expected a path");
  return node.Scalar().empty() ? std::filesystem::path() : folder / node.Scalar();
}

void Apply(Settings& settings, const YAML::Node& key, const YAML::Node& value, const std::filesystem::path& folder) {
  const std::string& name = key.Scalar();
  if (name == "serverClockAddress") {
    settings.serverClockAddress = ReadAddress(value);
  } else if (name == "rankedServiceAddress") {
    settings.rankedServiceAddress = ReadAddress(value);
  } else if (name == "androidStorePage") {
    settings.androidStorePage = ReadAddress(value);
  } else if (name == "iosStorePage") {
    settings.iosStorePage = ReadAddress(value);
  } else if (name == "links") {
    ExpectMap(value);
    // Links merge name by name: overriding one leaves the others in place.
    for (const auto& link : value) settings.links[link.first.Scalar()] = ReadAddress(link.second);
  } else if (name == "extraTrustedAuthority") {
    settings.extraTrustedAuthority = ReadPath(value, folder);
    // Reading the file now ties a bad path to its line in the settings.
    if (!settings.extraTrustedAuthority.empty() && !ReadFile(settings.extraTrustedAuthority)) {
      Reject(value, "can't read the certificate file");
    }
  } else if (name == "cloudFolder") {
    settings.cloudFolder = ReadPath(value, folder);
  } else {
    Reject(key, fmt::format("unknown setting \"{}\"", name));
  }
}

void ApplyFile(Settings& settings, const std::filesystem::path& file) {
  const auto text = ReadFile(file);
  if (!text) throw StartupError(fmt::format("{}: can't read the settings file", file.string()));
  try {
    const YAML::Node root = YAML::Load(*text);
    ExpectMap(root);
    const auto folder = std::filesystem::absolute(file).parent_path();
    for (const auto& entry : root) Apply(settings, entry.first, entry.second, folder);
  } catch (const YAML::Exception& error) {
    // The parser counts lines from 0, people from 1.
    throw StartupError(fmt::format("{}:{}: {}", file.string(), error.mark.line + 1, error.msg));
  }
}

}  // namespace

Settings Settings::Load(const std::filesystem::path& overrides) {
  Settings settings;
  ApplyFile(settings, ContentDirectory() / "settings.yaml");
  if (!overrides.empty()) ApplyFile(settings, overrides);
  return settings;
}

}  // namespace bk::platform
