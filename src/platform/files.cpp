#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/log.h"

namespace bk::platform {
namespace {

class Descriptor {
 public:
  explicit Descriptor(int number) : _number(number) {}
  ~Descriptor() {
    if (IsOpen()) close(_number);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  bool IsOpen() const { return _number >= 0; }
  bool IsRegularFile() const {
    struct stat status {};
    return fstat(_number, &status) == 0 && S_ISREG(status.st_mode);
  }
  /// Undoes O_NONBLOCK, which some file systems heed even for a regular file.
  bool MakeReadsWait() const { return fcntl(_number, F_SETFL, fcntl(_number, F_GETFL) & ~O_NONBLOCK) == 0; }
  bool Sync() const { return fsync(_number) == 0; }

  std::optional<std::string> ReadAll() const {
    std::string bytes;
    std::array<char, 1 << 16> block;
    while (const ssize_t count = read(_number, block.data(), block.size())) {
      if (count > 0) bytes.append(block.data(), count);
      if (count < 0 && errno != EINTR) return std::nullopt;
    }
    return bytes;
  }

  bool WriteAll(std::string_view bytes) const {
    while (!bytes.empty()) {
      const ssize_t count = write(_number, bytes.data(), bytes.size());
      if (count > 0) bytes.remove_prefix(count);
      if (count < 0 && errno != EINTR) return false;
    }
    return true;
  }

 private:
  int _number;
};

}  // namespace

bool FileExists(const std::filesystem::path& file) {
  std::error_code error;
  return std::filesystem::symlink_status(file, error).type() != std::filesystem::file_type::not_found;
}

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  // Opening a pipe would wait for a writer, for good; one that doesn't wait tells what it has opened.
  const Descriptor source(open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (!source.IsOpen()) return std::nullopt;
  if (!source.IsRegularFile()) {
    Log::Warning("Can't read {}: it isn't a regular file", file.string());
    return std::nullopt;
  }
  return source.MakeReadsWait() ? source.ReadAll() : std::nullopt;
}

bool WriteFile(const std::filesystem::path& file, std::string_view bytes) {
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
  std::error_code ignored;  // Opening the file reports it.
  std::filesystem::create_directories(folder, ignored);

  // The name is unique because two running games may share a folder.
  std::string temporary = file.string() + ".tmp-XXXXXX";
  const Descriptor target(mkostemp(temporary.data(), O_CLOEXEC));
  if (!target.IsOpen() || !target.WriteAll(bytes) || !target.Sync() || rename(temporary.c_str(), file.c_str()) != 0) {
    Log::Warning("Can't write {}: {}", file.string(), std::strerror(errno));
    if (target.IsOpen()) unlink(temporary.c_str());
    return false;
  }
  // The new name is safe from a power cut only once its folder is on disk too.
  Descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)).Sync();
  return true;
}

bool RemoveFile(const std::filesystem::path& file) {
  std::error_code error;
  std::filesystem::remove(file, error);
  if (error) Log::Warning("Can't delete {}: {}", file.string(), error.message());
  return !error;
}

}  // namespace bk::platform
