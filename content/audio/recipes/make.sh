#!/usr/bin/env bash
# Rebuilds the game's sounds from their recipes, with the same result each time. The sounds are committed, so the
# game's build never runs this.
# Usage: make.sh [fx] [ui] [ambience] [music]     (all four by default)
set -euo pipefail
export LC_ALL=C
cd "$(dirname "$0")"

packages=(sox libsox-fmt-base abcmidi fluidsynth fluid-soundfont-gm vorbis-tools)
if ! dpkg -s "${packages[@]}" &>/dev/null; then
  as_root=()
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update
  "${as_root[@]}" apt-get install -y --no-install-recommends "${packages[@]}"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source ./loudness.sh
source ./studio.sh

(($#)) || set -- fx ui ambience music
for group; do
  mkdir -p "../$group"
  # shellcheck source=/dev/null
  source "./$group.sh"
done
./measure.sh "$@"
