#!/usr/bin/env bash
# Shows one dialog of a skin on the display in DISPLAY and applies the skin
# again whenever a file of its folder changes, printing the linter's messages;
# ends when the window is closed:
#   bash scripts/skinview-live.sh SKIN-FOLDER SECTION [DEFINITION-FILE]
set -euo pipefail
source "$(dirname "$0")/common.sh"
[ $# -ge 2 ] || { echo "usage: scripts/skinview-live.sh SKIN-FOLDER SECTION [DEFINITION-FILE]"; exit 2; }
[ -n "${DISPLAY:-}" ] || { echo "scripts/skinview-live.sh: no display in DISPLAY"; exit 2; }
"$root/scripts/install-deps.sh"
build_windows x86_64 >/dev/null
args=(--live)
[ $# -lt 3 ] || args+=(--file "$3")
TORVA_SHARED_DISPLAY=1 "$root/cmake/wine-run.sh" "$build/x86_64/wine-template" "$build/x86_64/bin/skinview.exe" \
  "${args[@]}" "$1" "$2"
