#!/usr/bin/env bash
# Renders the window framework's sample window, or a picture file decoded as
# skin pictures are, to a PNG for review:
#   bash scripts/render.sh OUT.png [PICTURE]
set -euo pipefail
source "$(dirname "$0")/common.sh"
[ $# -ge 1 ] || { echo "usage: scripts/render.sh OUT.png [PICTURE]"; exit 1; }
"$root/scripts/install-deps.sh"
build_windows x86_64
start_display

windows_path() { local p; p=$(realpath -m "$1"); echo "Z:${p//\//\\}"; }
out=$(realpath -m "$1")
bmp=$(mktemp "${TMPDIR:-/tmp}/torva-render.XXXXXX.bmp")
trap 'rm -f "$bmp"' EXIT
args=("$(windows_path "$bmp")")
[ $# -ge 2 ] && args+=("$(windows_path "$2")")
"$root/cmake/wine-run.sh" "$build/x86_64/wine-template" "$build/x86_64/bin/render_window.exe" "${args[@]}"
convert "$bmp" "$out"
echo "Wrote $out"
