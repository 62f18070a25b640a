#!/usr/bin/env bash
# Checks the format and the content, then runs every test: as released, and under ASan and UBSan.
# Needs no display, no sound device and, once the packages are installed, no network.
# usage: scripts/test.sh [preset...]   (default: release sanitize)
set -euo pipefail
cd "$(dirname "$0")/.."

presets=("$@")
((${#presets[@]})) || presets=(release sanitize)
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}

unset DISPLAY WAYLAND_DISPLAY
export UBSAN_OPTIONS=print_stacktrace=1
# The leak check can crash on the thread-local storage that the graphics driver allocates, depending on where the build
# lies. The game keeps nothing there, so it isn't scanned; what system libraries hold only there is suppressed.
export LSAN_OPTIONS="use_tls=0:suppressions=$PWD/scripts/lsan.supp"
# Left alone, the graphics driver would keep the tests' shaders in the home folder.
MESA_SHADER_CACHE_DIR=$(mktemp -d)
export MESA_SHADER_CACHE_DIR
trap 'rm -rf "$MESA_SHADER_CACHE_DIR"' EXIT

step() { printf '\n== %s (at %d s)\n' "$1" "$SECONDS"; }

scripts/install_packages.sh

step "Format"
scripts/format.sh --check

for preset in "${presets[@]}"; do
  step "Build: $preset"
  cmake --preset "$preset" --log-level=WARNING >/dev/null
  cmake --build --preset "$preset" --parallel "$jobs" -- --quiet

  step "Content: $preset"
  "build/$preset/validate_content"

  # Failures and the closing summary are shown; the line for each passing test stays in the log.
  step "Tests: $preset"
  ctest --preset "$preset" --parallel "$jobs" | tee "build/$preset/tests.log" |
    grep -Ev '^ +Start +[0-9]+: |Test +#[0-9]+: .* Passed +[0-9.]+ sec$'
done

step "All passed"
