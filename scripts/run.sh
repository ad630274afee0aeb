#!/usr/bin/env bash
# The main job: the sample host runs the bundled installation headless
# (Xvfb, a fresh Wine prefix) and prints each step.
set -euo pipefail
source "$(dirname "$0")/common.sh"
"$root/scripts/install-deps.sh"
build_windows x86_64
# A person uses the player on the display they have; a headless run gets an
# X server of its own (the Wine runner starts one).
if [[ ( " $* " == *" --interactive "* || " $* " == *" --live-skin "* ) && -n "${DISPLAY:-}" ]]; then
  export TORVA_SHARED_DISPLAY=1
fi
# A fresh copy of the installation, so the files a run leaves (the updater's
# log, say) never reach the build's own.
rm -rf "$build/main-job"
cp -a "$build/x86_64/installation" "$build/main-job"
# What the host prints is also kept, for scripts/test32.sh to compare.
"$root/cmake/wine-run.sh" "$build/x86_64/wine-template" "$build/main-job/TorvaHost.exe" "$@" | tee "$build/main-job.log"
# The same session once more on a display at 200 % (a prefix whose system DPI
# is 192): the skin is laid out twice as large, from the Default skin's 2x
# pictures. It starts from a fresh installation too (the first session's
# history must not show in its lists); its pictures go to screenshots-192dpi,
# so that the 96 DPI folder stays what scripts/test32.sh compares.
# A person's session (--interactive, --live-skin) runs once.
if [[ " $* " != *" --interactive "* && " $* " != *" --live-skin "* ]]; then
  echo "At 192 DPI:"
  rm -rf "$build/main-job-192dpi" "$build/main-job/screenshots-192dpi"
  cp -a "$build/x86_64/installation" "$build/main-job-192dpi"
  TORVA_WINE_DPI=192 "$root/cmake/wine-run.sh" "$build/x86_64/wine-template" "$build/main-job-192dpi/TorvaHost.exe"
  mv "$build/main-job-192dpi/screenshots" "$build/main-job/screenshots-192dpi"
fi
# The host writes its skin previews as BMP files; they are kept as PNG.
for bmp in "$build/main-job/screenshots/"*.bmp "$build/main-job/screenshots-192dpi/"*.bmp; do
  [ -e "$bmp" ] || continue
  convert "$bmp" "${bmp%.bmp}.png" && rm "$bmp"
  echo "screenshot       ${bmp%.bmp}.png"
done
