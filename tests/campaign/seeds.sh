#!/usr/bin/env bash
# Plays a script on each of the seeds 1 to COUNT, and passes only if at least NEEDED of the plays do. Only the level's
# outcome is left to luck: a play that fails at its last line, the wait for the end menu, counts as one that went the
# other way, but one that breaks anywhere else (a night that doesn't end, a logged error, a crash) fails at once.
# usage: seeds.sh COUNT NEEDED PLAYTEST PLAY
set -euo pipefail

last=$(awk 'NF && $1 !~ /^#/ { line = NR } END { print line }' "$4")
passed=0
failed=()
for seed in $(seq "$1"); do
  if output=$("$3" "$4" --seed "$seed" 2>&1); then
    passed=$((passed + 1))
  elif [[ $output == *"$4:$last: after "*" it isn't shown"* ]]; then
    failed+=("$seed")
  else
    printf '%s\n' "$output"
    echo "The play broke on seed $seed."
    exit 1
  fi
  printf '%s\n' "$output"
done
echo "The play passed on $passed of $1 seeds; it failed on: ${failed[*]:-none}."
if ((passed < $2)); then
  echo "It must pass on at least $2."
  exit 1
fi
