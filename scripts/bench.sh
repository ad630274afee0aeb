#!/usr/bin/env bash
# Runs the benchmarks of the drawing helpers under Wine and prints their
# figures; not part of the test command.
set -euo pipefail
source "$(dirname "$0")/common.sh"
"$root/scripts/install-deps.sh"
build_windows x86_64
start_display
"$root/cmake/wine-run.sh" "$build/x86_64/wine-template" "$build/x86_64/bin/torva_bench.exe"
