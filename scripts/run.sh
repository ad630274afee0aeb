#!/usr/bin/env bash
# The main job: the sample host runs the bundled installation headless
# (Xvfb, a fresh Wine prefix) and prints each step.
set -euo pipefail
source "$(dirname "$0")/common.sh"
"$root/scripts/install-deps.sh"
build_windows x86_64
start_display
"$root/cmake/wine-run.sh" "$build/x86_64/wine-template" "$build/x86_64/installation/TorvaHost.exe" "$@"
