#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace bk::platform {

/// Whether anything lies at the path, readable or not.
bool FileExists(const std::filesystem::path& file);

/// The file's bytes; none when it is missing, can't be read to its end, or isn't a regular file (such as a pipe or a
/// folder), which is logged as a warning.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// Replaces the file atomically, making its folder if need be: after a failure or a power cut it holds either all of
/// the old bytes or all of the new. A failure is logged as a warning.
[[nodiscard]] bool WriteFile(const std::filesystem::path& file, std::string_view bytes);

/// True when the file is gone, also if it was never there.
bool RemoveFile(const std::filesystem::path& file);

}  // namespace bk::platform
