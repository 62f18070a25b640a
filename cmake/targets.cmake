# Helpers that turn folders into targets. Folders are globbed, so adding a file needs no edit to the build.

# CMake wants a source file in every library, even one that only precompiles headers.
set(bk_empty_source ${PROJECT_BINARY_DIR}/empty.cpp)
file(CONFIGURE OUTPUT ${bk_empty_source} CONTENT "")

# Only system headers are precompiled: they never change, and they are most of what a file has to parse.
set(bk_common_headers
  <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <limits> <map> <memory>
  <numbers> <numeric> <optional> <ranges> <set> <span> <string> <string_view> <typeindex> <unordered_map>
  <unordered_set> <utility> <variant> <vector> <fmt/format.h> <glm/geometric.hpp> <glm/vec2.hpp>)

function(bk_add_precompiled_headers name)
  add_library(${name} OBJECT ${bk_empty_source})
  target_link_libraries(${name} PRIVATE bk_libraries)
  target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

bk_add_precompiled_headers(bk_headers ${bk_common_headers})
bk_add_precompiled_headers(bk_test_headers ${bk_common_headers} <gmock/gmock.h> <gtest/gtest.h>)
target_link_libraries(bk_test_headers PRIVATE GTest::gmock)

function(bk_list_sources result)
  list(TRANSFORM ARGN REPLACE "(.+)" "${PROJECT_SOURCE_DIR}/\\1/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# bk_list_folders(<result> <parent> EXCEPT <name>...)
function(bk_list_folders result parent)
  cmake_parse_arguments(arg "" "" EXCEPT ${ARGN})
  file(GLOB entries CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/${parent} ${PROJECT_SOURCE_DIR}/${parent}/*)
  list(FILTER entries EXCLUDE REGEX "\\.")
  list(REMOVE_ITEM entries ${arg_EXCEPT})
  set(${result} ${entries} PARENT_SCOPE)
endfunction()

function(bk_use_libraries target)
  set(precompiled ${ARGN} bk_headers)
  list(GET precompiled 0 precompiled)
  target_link_libraries(${target} PRIVATE bk_libraries)
  target_precompile_headers(${target} REUSE_FROM ${precompiled})
endfunction()

# bk_add_library(<name> <OBJECT|STATIC> <folder>... [PRECOMPILED <target>])
function(bk_add_library name kind)
  cmake_parse_arguments(arg "" PRECOMPILED "" ${ARGN})
  bk_list_sources(sources ${arg_UNPARSED_ARGUMENTS})
  add_library(${name} ${kind} ${sources} ${bk_empty_source})
  bk_use_libraries(${name} ${arg_PRECOMPILED})
endfunction()

# bk_add_executable(<name> SOURCES <file>... LIBRARIES <target>... [PRECOMPILED <target>])
function(bk_add_executable name)
  cmake_parse_arguments(arg "" PRECOMPILED "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_LIBRARIES})
  if(bk_engine IN_LIST arg_LIBRARIES)
    add_dependencies(${name} art)
  endif()
  bk_use_libraries(${name} ${arg_PRECOMPILED})
endfunction()

# Fails the build of `target` when a file in `folder` includes from a top folder that `allowed` (a|b) doesn't name.
function(bk_restrict_includes target folder allowed)
  add_custom_target(${target}_includes
    COMMAND ${CMAKE_COMMAND} -DFOLDER=${PROJECT_SOURCE_DIR}/${folder} -DALLOWED=${allowed}
            -P ${PROJECT_SOURCE_DIR}/cmake/check_includes.cmake
    COMMENT "Checking the includes of ${folder}" VERBATIM)
  add_dependencies(${target} ${target}_includes)
endfunction()
