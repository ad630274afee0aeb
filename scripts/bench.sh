#!/usr/bin/env bash
# Builds the 64-bit Windows build and runs every bench program under Wine.
# Figures are ratios against a baseline measured in the same run.
set -euo pipefail
source "$(dirname "$0")/common.sh"
"$root/scripts/install-deps.sh"
build_windows x86_64
start_display
for bench in "$build"/x86_64/bench/*/*.exe; do
  echo "== $(basename "$bench" .exe)"
  "$root/cmake/wine-run.sh" "$build/x86_64/wine-template" "$bench"
done
