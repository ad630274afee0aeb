#!/usr/bin/env bash
# skinlint-test.sh SKINLINT BUNDLED-SKINS FIXTURES WINE-RUN TEMPLATE
# The bundled skins lint clean (no message, exit 0). Each fixture skin under
# FIXTURES gives exactly the lines of its expected.txt, in order; the run over
# all of them exits 1 (some hold errors), over those with warnings only 0.
set -u
tool=$1 bundled=$2 fixtures=$3; shift 3
run=("$@")
failed=0
out=$(mktemp -d); trap 'rm -rf "$out"' EXIT

# Relative folder names, so that messages begin with them.
skins=(); for d in "$bundled"/*/; do skins+=("$(basename "$d")"); done
(cd "$bundled" && "${run[@]}" "$tool" "${skins[@]}" >"$out/bundled.txt" 2>&1)
rc=$?
if [ $rc -ne 0 ] || [ -s "$out/bundled.txt" ]; then
  echo "FAIL bundled skins (${skins[*]}): exit $rc, expected 0 and no message:"; cat "$out/bundled.txt"; failed=1
fi

names=(); for d in "$fixtures"/*/; do names+=("$(basename "$d")"); done
(cd "$fixtures" && "${run[@]}" "$tool" "${names[@]}" >"$out/fixtures.txt" 2>&1)
rc=$?
[ $rc -eq 1 ] || { echo "FAIL fixtures: exit $rc, expected 1"; failed=1; }
for name in "${names[@]}"; do
  grep -F "$name\\" "$out/fixtures.txt" | sed "s|^$name\\\\||" | tr -d '\r' >"$out/$name.txt"
  if ! diff -u "$fixtures/$name/expected.txt" "$out/$name.txt" >"$out/$name.diff"; then
    echo "FAIL fixture $name (- expected, + given):"; cat "$out/$name.diff"; failed=1
  fi
done
# Warnings alone leave the exit status 0.
warned=(); for name in "${names[@]}"; do grep -q ": error: " "$fixtures/$name/expected.txt" || warned+=("$name"); done
if [ ${#warned[@]} -gt 0 ]; then
  (cd "$fixtures" && "${run[@]}" "$tool" "${warned[@]}" >/dev/null 2>&1)
  rc=$?
  [ $rc -eq 0 ] || { echo "FAIL fixtures with warnings only (${warned[*]}): exit $rc, expected 0"; failed=1; }
fi
# Every line belongs to a fixture.
if grep -v -F -f <(printf '%s\\\n' "${names[@]}") "$out/fixtures.txt"; then
  echo "FAIL: the lines above name no fixture"; failed=1
fi
[ $failed -eq 0 ] && echo "skinlint: bundled skins clean, ${#names[@]} fixtures as expected"
exit $failed
