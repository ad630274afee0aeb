#!/usr/bin/env bash
# Runs the benchmarks under Wine and prints their figures and their ratios to
# baselines measured in the same run, each with its goal; not part of the test
# command. Names given pick benchmarks (see bench/BenchMain.cpp).
set -euo pipefail
source "$(dirname "$0")/common.sh"
"$root/scripts/install-deps.sh"
build_windows x86_64
"$root/cmake/wine-run.sh" "$build/x86_64/wine-template" "$build/x86_64/bench/torva_bench/torva_bench.exe" "$@"
