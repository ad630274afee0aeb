#!/usr/bin/env bash
# Renders every dialog of a skin to PNG files in OUT-FOLDER, framed dialogs also
# at WIDTHxHEIGHT, and each dialog's buttons in their four states; --scale
# lays the skin out as for a display at that factor (1.5: 144 DPI):
#   bash scripts/skinview.sh [--scale FACTOR] SKIN-FOLDER OUT-FOLDER [WIDTHxHEIGHT] [DEFINITION-FILE]
# Exit status 1 when a dialog cannot be built.
set -euo pipefail
source "$(dirname "$0")/common.sh"
args=()
if [ "${1:-}" = --scale ] && [ $# -ge 2 ]; then
  args+=(--scale "$2")
  shift 2
fi
[ $# -ge 2 ] || { echo "usage: scripts/skinview.sh [--scale FACTOR] SKIN-FOLDER OUT-FOLDER [WIDTHxHEIGHT[,WIDTHxHEIGHT...]] [DEFINITION-FILE]"; exit 2; }
"$root/scripts/install-deps.sh"
build_windows x86_64 >/dev/null
mkdir -p "$2"
if [ $# -ge 3 ]; then for size in ${3//,/ }; do args+=(--size "$size"); done; fi
[ $# -lt 4 ] || args+=(--file "$4")
"$root/cmake/wine-run.sh" "$build/x86_64/wine-template" "$build/x86_64/bin/skinview.exe" "${args[@]}" "$1" "$2"
