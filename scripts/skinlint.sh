#!/usr/bin/env bash
# Checks skin folders and prints each mistake as "FOLDER/skin.ini:LINE: error|warning: text":
#   bash scripts/skinlint.sh SKIN-FOLDER...
# Exit status 1 when a folder has an error.
set -euo pipefail
source "$(dirname "$0")/common.sh"
[ $# -ge 1 ] || { echo "usage: scripts/skinlint.sh SKIN-FOLDER..."; exit 2; }
"$root/scripts/install-deps.sh"
build_windows x86_64 >/dev/null
"$root/cmake/wine-run.sh" "$build/x86_64/wine-template" "$build/x86_64/bin/skinlint.exe" "$@"
