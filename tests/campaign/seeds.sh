#!/usr/bin/env bash
# Plays a script on each of the seeds 1 to COUNT, and passes only if every play does.
# usage: seeds.sh COUNT PLAYTEST PLAY
set -euo pipefail

for seed in $(seq "$1"); do
  if ! "$2" "$3" --seed "$seed"; then
    echo "The play failed on seed $seed."
    exit 1
  fi
done
