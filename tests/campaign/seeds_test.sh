#!/usr/bin/env bash
# Tries seeds.sh on three seeds with a stand-in for playtest that passes or fails each seed as a case says, and passes
# if seeds.sh leaves only the level's outcome to luck.
# usage: seeds_test.sh SEEDS_SH
set -euo pipefail

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
play=$folder/any.play
printf '%s\n' '# A play.' 'start' 'stand-still after 99' 'wait shown VictoryMenu' '' >"$play"

# The stand-in reads what each seed does from $folder/seeds: "pass", "outcome" (the end menu isn't shown), "night" (a
# night doesn't end) or "crash".
cat >"$folder/playtest" <<'EOF'
#!/usr/bin/env bash
case $(sed -n "$3p" "$(dirname "$0")/seeds") in
  pass) echo "won in night 6" ;;
  outcome) echo "lost in night 6"; printf "%s:4: after 30 s it isn't shown\n  wait shown VictoryMenu\n" "$1" >&2; exit 1 ;;
  night) printf "%s:3: the night doesn't end: 2 marcher\n  stand-still after 99\n" "$1" >&2; exit 1 ;;
  crash) kill -SEGV $$ ;;
esac
EOF
chmod +x "$folder/playtest"

seeds=$1
status=0
# expect NEEDED VERDICT WHAT_SEED_1_DOES WHAT_SEED_2_DOES WHAT_SEED_3_DOES
expect() {
  printf '%s\n' "${@:3}" >"$folder/seeds"
  local verdict=passes
  "$seeds" 3 "$1" "$folder/playtest" "$play" >"$folder/output" 2>&1 || verdict=fails
  if [[ $verdict != "$2" ]]; then
    echo "Needing $1 of: ${*:3}, seeds.sh $verdict."
    cat "$folder/output"
    status=1
  fi
}

expect 3 passes pass pass pass
expect 3 fails pass outcome pass
expect 2 passes pass outcome pass
expect 2 fails outcome pass outcome
# Luck may lose the level, but nothing else.
expect 2 fails pass night pass
expect 2 fails pass pass crash
exit $status
