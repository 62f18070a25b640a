#!/usr/bin/env bash
# Runs clang-tidy over src, tools and tests, or over the source files given. Fails on any finding.
# All of it takes some minutes of processor time, so it is no part of test.sh.
# usage: scripts/tidy.sh [file.cpp...]
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
folder=build/tidy

# The names that a file declares for itself, which a file checked together with it must not declare again.
private_names() {
  sed -nE '/^namespace \{/,/^\}  \/\/ namespace$/ {
    /^(TEST|INSTANTIATE|using namespace|using [a-z]+::)/d
    s/^(class|struct|enum class|using) (\w+).*/\2/p
    s/^\w[^(={]*[ &*](\w+) ?[(={[;].*/\1/p
  }' "$1" | sort -u
}

# Most of the time goes on system headers, so the files of a top folder are checked as one. A file whose private names
# are taken there goes into a further lump. A private name that some header has too must be changed.
write_lumps() {
  local -A taken
  local file names name lump number
  for file in "$@"; do
    names=$(private_names "$file")
    for ((number = 1; ; ++number)); do
      lump=$(cut -d/ -f1,2 <<<"${file%/*}" | tr / _)_$number
      for name in $names; do [[ -v taken[$lump/$name] ]] && continue 2; done
      break
    done
    for name in $names; do taken[$lump/$name]=1; done
    echo "#include \"$PWD/$file\"  // NOLINT(bugprone-suspicious-include)" >>"$folder/lumps/$lump.cpp"
  done
}

scripts/install_packages.sh clang-tidy
# clang cannot read the precompiled headers of GCC. A lump borrows the flags of the nearest file that the build knows.
cmake --preset dev -B $folder -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON --log-level=WARNING >/dev/null

files=("$@")
if ((!${#files[@]})); then
  rm -rf $folder/lumps
  mkdir $folder/lumps
  write_lumps $(find src tools tests -name '*.cpp' | sort)
  mapfile -t files < <(ls -S $folder/lumps/*.cpp)
fi

# A header's finding comes up in every file that includes it, and is shown once.
printf '%s\n' "${files[@]}" | xargs -P "$jobs" -n 1 clang-tidy -p $folder --quiet 2>&1 | awk '/error:/ && !seen[$0]++'
echo "clang-tidy found nothing"
