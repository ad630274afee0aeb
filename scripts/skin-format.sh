#!/usr/bin/env bash
# Writes docs/skin-format.md, the reference of the skin format, from the table
# of keys the engine and the linter share (core/SkinSectionKeys.cpp).
set -euo pipefail
source "$(dirname "$0")/common.sh"
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build/native" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build/native" -j "$jobs" --target skin_format_reference
"$build/native/skin_format_reference" "$root/docs/skin-format.md"
echo "docs/skin-format.md written"
