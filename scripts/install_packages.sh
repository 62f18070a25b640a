#!/usr/bin/env bash
# Installs those of scripts/packages.txt, and of any packages given, that are missing. Touches nothing, the network
# included, when none is.
set -euo pipefail

missing=()
for package in $(grep -Ev '^(#|$)' "$(dirname "$0")/packages.txt") "$@"; do
  [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
done
((${#missing[@]})) || exit 0

echo "Installing ${missing[*]}"
as_root=(env DEBIAN_FRONTEND=noninteractive)
((EUID == 0)) || as_root=(sudo "${as_root[@]}")
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -qq --no-install-recommends "${missing[@]}"
