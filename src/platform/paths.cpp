#include "platform/paths.h"

#include <SDL_error.h>
#include <SDL_filesystem.h>
#include <fmt/format.h>

#include <memory>

#include "platform/startup_error.h"

namespace bk::platform {
namespace {

std::filesystem::path TakePath(char* sdlPath, std::string_view what) {
  const std::unique_ptr<char, decltype(&SDL_free)> owned(sdlPath, SDL_free);
  if (!owned) throw StartupError(fmt::format("Can't find {}: {}", what, SDL_GetError()));
  return std::filesystem::path(owned.get()).parent_path();  // Drops the closing slash.
}

}  // namespace

const std::filesystem::path& ProgramDirectory() {
  static const auto directory = TakePath(SDL_GetBasePath(), "the program's folder");
  return directory;
}

const std::filesystem::path& ContentDirectory() {
  // In a build folder this is a link; resolved, an error in the content names the file to edit.
  static const auto directory = std::filesystem::weakly_canonical(ProgramDirectory() / "content");
  return directory;
}

std::filesystem::path DefaultDataDirectory() {
  return TakePath(SDL_GetPrefPath(nullptr, "Brightkeep"), "a folder for saved games");
}

}  // namespace bk::platform
