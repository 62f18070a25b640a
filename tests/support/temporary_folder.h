/*
 * Ties a folder on disk to the life of an object.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace bk {

/// A fresh, empty folder that is deleted with all it holds.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    // `mkdtemp` writes the unique name over the X's, so it needs a string of its own to change.
    std::string pattern = std::filesystem::temp_directory_path() / "brightkeep-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Can't make a temporary folder");
    _path = pattern;
  }
  ~TemporaryFolder() {
    // With an error code the removal doesn't throw for a file system error, which would end the
    // program in a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
  }
  // A copy would delete the folder while the other still uses it.
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& Path() const { return _path; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return _path / name; }

 private:
  std::filesystem::path _path;
};

}  // namespace bk
