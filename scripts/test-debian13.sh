#!/usr/bin/env bash
# The test suites of both Windows builds and the main job under the Wine of
# Debian 13 (10.0; this machine's is Debian 12's 8.0). The Debian 13 system is
# a folder (scripts/debian13/make-root.sh, made on first use and kept in
# TORVA_DEBIAN13_CACHE, default build/debian13, until its recipe changes),
# entered with chroot; it sees the checkout and the build folder at their own
# paths, so the build's test lists run there as they are. The main job's
# command log and printed lines must equal those of the main job under this
# machine's Wine, and so must its pictures.
set -euo pipefail
source "$(dirname "$0")/common.sh"
"$root/scripts/install-deps.sh"
"$root/scripts/install-deps.sh" debootstrap

build_windows x86_64
build_windows i686 -DTORVA_BUILD_TESTS=ON
echo "Building the 32-bit test programs"
if ! cmake --build "$build/i686" -j "$jobs" --target tests >"$build/i686-tests.log" 2>&1; then
  cat "$build/i686-tests.log"
  echo "Build of the 32-bit test programs failed."
  exit 1
fi
if [ ! -s "$build/main-job.log" ] || [ "$build/main-job.log" -ot "$build/x86_64/installation.stamp" ]; then
  echo "The main job under this machine's Wine (to compare with)"
  if ! bash "$root/scripts/run.sh" >"$build/main-job-64.log" 2>&1; then
    cat "$build/main-job-64.log"
    echo "The main job failed."
    exit 1
  fi
fi

here=$root/scripts/debian13
cache=${TORVA_DEBIAN13_CACHE:-$build/debian13}
system=$cache/root
recipe=$( (cat "$here/make-root.sh" "$root/scripts/archive.sh"; dpkg-query -W fonts-liberation) | sha256sum | cut -d' ' -f1)
if [ "$(cat "$cache/recipe" 2>/dev/null)" != "$recipe" ]; then
  echo "Making the Debian 13 system in $system"
  start=$SECONDS
  mkdir -p "$cache"
  rm -f "$cache/recipe"
  "$here/make-root.sh" "$system"
  echo "$recipe" >"$cache/recipe"
  echo "Debian 13 system made in $((SECONDS - start)) s"
fi

out=$build/debian13-run
rm -rf "$out"
mkdir -p "$out"
echo "Under Debian 13's Wine: the test suites of both builds, the main job"
start=$SECONDS
# A mount namespace of its own: what is mounted for the run goes with it.
unshare --mount --propagation private bash "$here/enter.sh" "$system" "$root" "$build" \
  bash "$here/job.sh" "$root" "$build" "$out" "$jobs" || true
echo "  $((SECONDS - start)) s"

source "$root/scripts/compare.sh"
for arch in x86_64 i686; do
  grep -E "tests passed|tests failed" "$out/$arch.log" || true
  if [ "$(cat "$out/$arch.status" 2>/dev/null)" = 0 ]; then
    tally 1 ""
  else
    cat "$out/$arch.log" 2>/dev/null || true
    tally 0 "the $arch test suites under Debian 13's Wine ($out/$arch.log)"
  fi
done
tally "$([ "$(cat "$out/main-job.status" 2>/dev/null)" = 0 ] && echo 1)" \
  "the main job under Debian 13's Wine ($out/main-job.log)"
# Wine 10 sends the player's help button a mouse move when the About box,
# opened from it, goes: the button ends its hover, which it keeps under Wine 8
# (it lost the capture it tracks the cursor with to the box's loop).
compare_main_job "the main job under Debian 13's Wine" "$out/main-job" "$out/main-job.log" 13-resized.png

verdict=ok
[ $failed -eq 0 ] || verdict=FAILED
echo "Debian 13 run $verdict"
echo "debian13: $passed passed, $failed failed"
[ $failed -eq 0 ]
