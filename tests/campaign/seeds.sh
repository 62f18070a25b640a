#!/usr/bin/env bash
# Plays a script on each of the seeds 1 to COUNT, and passes only if at least NEEDED of the plays do.
# usage: seeds.sh COUNT NEEDED PLAYTEST PLAY
set -euo pipefail

passed=0
failed=()
for seed in $(seq "$1"); do
  if "$3" "$4" --seed "$seed"; then
    passed=$((passed + 1))
  else
    failed+=("$seed")
  fi
done
echo "The play passed on $passed of $1 seeds; it failed on: ${failed[*]:-none}."
if ((passed < $2)); then
  echo "It must pass on at least $2."
  exit 1
fi
