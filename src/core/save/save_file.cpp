/*
 * Keeps unreadable progress from being overwritten. `Preserve` tries to copy the file and notes a
 * failure in `_copyOwed`; `Replace` then tries again and refuses to write until the copy exists.
 */
#include "core/save/save_file.h"

#include "platform/files.h"
#include "platform/log.h"

namespace bk {
namespace {

/// Gives an earlier copy the first free number.
bool MakeRoomAt(const std::filesystem::path& path) {
  if (!platform::FileExists(path)) return true;
  // If the copy and its number 1 exist, the earlier copy moves to number 2.
  for (int number = 1;; ++number) {
    const std::filesystem::path numbered = fmt::format("{}.{}", path.string(), number);
    if (platform::FileExists(numbered)) continue;
    std::error_code error;
    std::filesystem::rename(path, numbered, error);
    return !error;
  }
}

}  // namespace

bool SaveFile::Exists() const { return platform::FileExists(_path); }

std::string SaveFile::Read() const { return platform::ReadFile(_path).value_or(""); }

void SaveFile::Preserve() { _copyOwed = !CopyAside(); }

bool SaveFile::Replace(const std::string& text) {
  if (_copyOwed) Preserve();
  if (!_copyOwed && platform::WriteFile(_path, text)) return true;
  Log::Error("Cannot write the save at {}", _path.string());
  return false;
}

bool SaveFile::CopyAside() const {
  // Without a file there is nothing to lose, so no copy is owed.
  if (!Exists()) return true;
  const std::filesystem::path aside = _path.string() + ".unreadable";
  const std::optional<std::string> bytes = platform::ReadFile(_path);
  if (!bytes) return false;
  // An identical copy is enough, so repeated calls don't pile up files.
  return platform::ReadFile(aside) == bytes || (MakeRoomAt(aside) && platform::WriteFile(aside, *bytes));
}

}  // namespace bk
