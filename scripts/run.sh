#!/usr/bin/env bash
# The main job: the sample host runs the bundled installation headless
# (Xvfb, a fresh Wine prefix) and prints each step.
set -euo pipefail
source "$(dirname "$0")/common.sh"
"$root/scripts/install-deps.sh"
build_windows x86_64
# A person uses the player on the display they have; a headless run gets an
# X server of its own (the Wine runner starts one).
if [[ " $* " == *" --interactive "* && -n "${DISPLAY:-}" ]]; then
  export TORVA_SHARED_DISPLAY=1
fi
# A fresh copy of the installation, so the files a run leaves (the updater's
# log, say) never reach the build's own.
rm -rf "$build/main-job"
cp -a "$build/x86_64/installation" "$build/main-job"
"$root/cmake/wine-run.sh" "$build/x86_64/wine-template" "$build/main-job/TorvaHost.exe" "$@"
# The same session once more on a display at 200 % (a prefix whose system DPI
# is 192): the skin is laid out twice as large, from the Default skin's 2x
# pictures. Its pictures go beside the others as NAME-192dpi.png.
if [[ " $* " != *" --interactive "* ]]; then
  echo "At 192 DPI:"
  TORVA_WINE_DPI=192 "$root/cmake/wine-run.sh" "$build/x86_64/wine-template" "$build/main-job/TorvaHost.exe" \
    --screenshots screenshots-192dpi
fi
# The host writes its pictures as BMP files; they are kept as PNG.
for bmp in "$build/main-job/screenshots/"*.bmp "$build/main-job/screenshots-192dpi/"*.bmp; do
  [ -e "$bmp" ] || continue
  png="${bmp%.bmp}.png"
  [[ "$bmp" == */screenshots-192dpi/* ]] && png="$build/main-job/screenshots/$(basename "${bmp%.bmp}")-192dpi.png"
  convert "$bmp" "$png" && rm "$bmp"
  echo "screenshot       $png"
done
