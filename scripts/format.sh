#!/usr/bin/env bash
# Formats all C++ sources in place. With --check, changes nothing and fails if any would change.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=(-i)
[[ ${1:-} == --check ]] && mode=(--dry-run --Werror)
find . -path ./build -prune -o \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 -n 40 -P 4 clang-format "${mode[@]}"
