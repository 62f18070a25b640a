#pragma once

#include <filesystem>

namespace bk::platform {

/// The folder of the running program. What the build bakes, such as the atlases, lies under it.
const std::filesystem::path& ProgramDirectory();

/// The authored content, found beside the program whatever the working directory.
const std::filesystem::path& ContentDirectory();

/// Where this user's saves go unless another folder is given. Throws StartupError when the system has no such place.
std::filesystem::path DefaultDataDirectory();

}  // namespace bk::platform
