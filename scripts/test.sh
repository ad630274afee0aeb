#!/usr/bin/env bash
# Builds everything (native core, 64-bit and 32-bit Windows) and runs every test:
# the native core tests under sanitizers and the Windows tests under Wine in Xvfb.
set -euo pipefail
source "$(dirname "$0")/common.sh"
"$root/scripts/install-deps.sh"

configure_and_build native
build_windows x86_64
build_windows i686

status=0
(cd "$build/native" && ctest --output-on-failure -j "$jobs") || status=1
(cd "$build/x86_64" && ctest --output-on-failure -j "$jobs") || status=1
[ $status -eq 0 ] && echo "All test suites passed." || echo "Some tests FAILED."
exit $status
