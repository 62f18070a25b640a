#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace bk {

/// The main save's file. Once told that it holds something which the game couldn't take in, it is never replaced
/// before a copy lies beside it, under its name plus ".unreadable".
class SaveFile {
 public:
  SaveFile() = default;
  explicit SaveFile(std::filesystem::path path) : _path(std::move(path)) {}

  const std::filesystem::path& Path() const { return _path; }
  bool Exists() const;
  /// Empty if the file is missing or can't be read.
  std::string Read() const;
  void Preserve();
  /// Atomically. A failure is logged.
  bool Replace(const std::string& text);

 private:
  bool CopyAside() const;

  std::filesystem::path _path;
  bool _copyOwed = false;
};

}  // namespace bk
