#!/usr/bin/env bash
# Sets traps in a copy of the content, and passes if validate_content names each of them.
# usage: traps.sh VALIDATE_CONTENT
set -euo pipefail

# The program takes the content that lies beside it.
built=$(dirname "$1")
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp -rL "$1" "$built/content" "$copy"
ln -s "$built/art" "$copy/art"

complaints=()
# set_trap FILE SED_SCRIPT COMPLAINT
set_trap() {
  sed -Ei "$2" "$copy/content/$1"
  complaints+=("$3")
}

set_trap levels/1-3.yaml 's/money: [0-9]+/money: 5/' "1-3.yaml: with InitialBuildingCostDouble, its money doesn't buy"
set_trap levels/1-4.yaml 's/money: [0-9]+/money: 2/' "1-4.yaml: its money doesn't buy the town hall"
set_trap levels/1-5.yaml 's/\.t\./.k./' "1-5.yaml: it needs exactly one town hall"
set_trap levels/1-2.yaml 's/BB/~~/g' "1-2.yaml: no way leads from S to the town hall"
set_trap levels/1-6.yaml 's/nights:/&\n        - {}/' "a night without enemies can't be won"
set_trap levels/rush-1.yaml 's/(goldRushWaveMoneys: \[)[0-9]+, /\1/' "rush-1.yaml: goldRushWaveMoneys needs an entry"
set_trap levels/1-1.yaml 's/perks\/shoot-faster-tower, //' "1-1.yaml: its draws can run out of Fine perks"
set_trap data/levels/3-3.yaml 's/hero-has-less-health/hero-cant-respawn/' "3-3.yaml: with HeroCantRespawn"
set_trap data/levels/1-1.yaml '/BronzeChestKey/s/Bronze/Silver/' "the first level must pay a bronze key"
set_trap templates/enemies/fuse-imp.yaml 's/Radius: 1000/Radius: 20/' "chasers must see the hero from anywhere"
set_trap templates/hud/building-menu.yaml 's/, Slot4\]/]/' "has 4 options at level 3, and the menu 3 slots"
set_trap tables/TownUpgrades/TownUpgradePrices.csv '1s/.*/4/' "a price of 4 coins costs no amber"
set_trap locales/de/buildings.yaml '/youNeedCoins/s/moneyAmount/amount/' 'youNeedCoins" has other placeholders'
set_trap locales/es/buildings.yaml '/youNeedCoins/d' 'youNeedCoins" is missing'

status=0
if report=$("$copy/$(basename "$1")" 2>&1); then
  echo "The content passed for sound."
  status=1
fi
for complaint in "${complaints[@]}"; do
  grep -qF "$complaint" <<<"$report" || { echo "Not reported: $complaint"; status=1; }
done
((status == 0)) || echo "$report"
exit $status
