#!/usr/bin/env bash
# Renders the window framework's sample window, a picture file decoded as skin
# pictures are, or the sheet of skinned controls in each of their states, to a
# PNG for review:
#   bash scripts/render.sh OUT.png [PICTURE | --controls]
set -euo pipefail
source "$(dirname "$0")/common.sh"
[ $# -ge 1 ] || { echo "usage: scripts/render.sh OUT.png [PICTURE | --controls]"; exit 1; }
"$root/scripts/install-deps.sh"
build_windows x86_64

windows_path() { local p; p=$(realpath -m "$1"); echo "Z:${p//\//\\}"; }
out=$(realpath -m "$1")
bmp=$(mktemp "${TMPDIR:-/tmp}/torva-render.XXXXXX.bmp")
trap 'rm -f "$bmp"' EXIT
args=("$(windows_path "$bmp")")
if [ $# -ge 2 ]; then
  if [ "$2" = --controls ]; then args+=(--controls); else args+=("$(windows_path "$2")"); fi
fi
"$root/cmake/wine-run.sh" "$build/x86_64/wine-template" "$build/x86_64/bin/render_window.exe" "${args[@]}"
convert "$bmp" "$out"
echo "Wrote $out"
