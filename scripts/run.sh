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
# The host writes its skin previews as BMP files; they are kept as PNG.
for bmp in "$build/main-job/screenshots/"*.bmp; do
  [ -e "$bmp" ] || continue
  convert "$bmp" "${bmp%.bmp}.png" && rm "$bmp"
  echo "screenshot       ${bmp%.bmp}.png"
done
