#!/usr/bin/env bash
# The guide's example module, built from the installed SDK, in a copy of the
# bundled installation with its skin sections added to the Default skin: its
# host clicks "greet" and the panel's label greets.
# Usage: module-example-test.sh INSTALLATION MODULE_DLL HOST_EXE SECTIONS WINE_RUNNER...
set -u
installation=$1 module=$2 host=$3 sections=$4
shift 4
scratch=$(mktemp -d "${TMPDIR:-/tmp}/torva-example.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
cp -a "$installation/." "$scratch/"
cp "$module" "$host" "$scratch/"
for definition in "$scratch"/Skins/Default/skin*.ini; do
  { printf '\r\n'; sed 's/\r$//; s/$/\r/' "$sections"; } >> "$definition"
done
output=$("$@" "$scratch/$(basename "$host")" --check 2>&1)
status=$?
echo "$output"
[ "$status" -eq 0 ] || { echo "the host ended with $status"; exit 1; }
grep -q "greeting         Hello from the module" <<<"$output"
