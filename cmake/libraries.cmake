# Every third-party library, as one target. All code is compiled with the same flags, so it can share one
# precompiled header; the linker drops what a program doesn't use. scripts/packages.txt names the Debian packages.
find_package(PkgConfig REQUIRED)
find_package(GTest REQUIRED)
pkg_check_modules(packaged REQUIRED IMPORTED_TARGET
  box2d CLI11 cpp-httplib fmt freetype2 glesv2 glm libcurl librsvg-2.0 nlohmann_json openal openssl sdl2 SDL2_image
  sndfile spdlog yaml-cpp)

add_library(bk_libraries INTERFACE)
target_link_libraries(bk_libraries INTERFACE PkgConfig::packaged)
# Includes are written from src/; helpers of tools and tests are "common/..." and "support/...".
target_include_directories(bk_libraries INTERFACE src tools tests .)
