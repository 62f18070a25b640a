#!/usr/bin/env bash
# Decodes each sound, prints its figures, and fails if one peaks above -1 dB, carries DC or would click.
# Usage: measure.sh [fx] [ui] [ambience] [music]     (all four by default)
set -euo pipefail
export LC_ALL=C
cd "$(dirname "$0")"
source ./loudness.sh

samples() { sox "$1" -t dat - "${@:2}" | grep -v '^;'; }

# The larger of a one-shot's first and last samples.
edge() {
  { samples "$1" trim 0 1s && samples "$1" trim -1s; } | awk '$2 ^ 2 > top { top = $2 ^ 2 } END { print sqrt(top) }'
}

# A loop's step from its last sample to its first, over the largest step in the 10 ms on either side.
seam() {
  { samples "$1" trim -441s && samples "$1" trim 0 441s; } | awk '
    NR > 1 { step = ($2 - left) ^ 2 + ($3 - right) ^ 2; if (NR == 442) seam = step; else if (step > top) top = step }
    { left = $2; right = $3 }
    END { print sqrt(seam / top) }'
}

(($#)) || set -- fx ui ambience music
status=0
printf '%-32s %7s %7s %8s %9s %9s\n' sound seconds peak loudness DC edge/seam
for group; do
  for file in "../$group"/*.ogg; do
    peak=$(meter "$file" 'Pk lev dB')
    dc=$(meter "$file" 'DC offset')
    if is_loop "$group"; then click=$(seam "$file") limit=1; else click=$(edge "$file") limit=0.003; fi
    verdict=
    awk "BEGIN { exit !($peak < -1 && ($dc) ^ 2 < 0.001 ^ 2 && $click < $limit) }" || verdict=' FAULT' status=1
    printf '%-32s %7.2f %7.1f %8.1f %9.5f %9.4f%s\n' "${file#../}" "$(soxi -D "$file")" "$peak" \
      "$(loudness "$file" "$group")" "$dc" "$click" "$verdict"
  done
done
exit $status
