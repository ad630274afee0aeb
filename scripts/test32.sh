#!/usr/bin/env bash
# The product itself: the 32-bit build, run in an emulated 32-bit system
# (qemu-system-i386, Debian i386, 32-bit Wine in Xvfb; see scripts/guest32).
# Runs the 32-bit main job and compares its pictures and command log with the
# 64-bit main job's, then the 32-bit test suites of the module object, the
# configuration store and the classes exported to sibling modules.
# The guest image is made on first use (about 15 minutes) and kept in
# TORVA_GUEST_CACHE (default build/guest32) until its recipe changes.
set -euo pipefail
source "$(dirname "$0")/common.sh"
"$root/scripts/install-deps.sh"
"$root/scripts/install-deps.sh" qemu-system-x86 debootstrap kmod cpio wget e2fsprogs

guest=$root/scripts/guest32
cache=${TORVA_GUEST_CACHE:-$build/guest32}
job=$build/guest32-job
# The suites run in the guest: the module object and every slot of its faces,
# the configuration store and its registry layout, the module dialog classes
# the library exports (also to a sibling module built apart).
suites="module
config
windows"

build_windows x86_64
build_windows i686 -DTORVA_BUILD_TESTS=ON
suite_targets=$(sed 's/$/_tests/' <<<"$suites")
# shellcheck disable=SC2086
if ! cmake --build "$build/i686" -j "$jobs" --target $suite_targets >"$build/i686-tests.log" 2>&1; then
  cat "$build/i686-tests.log"
  echo "Build of the 32-bit test programs failed."
  exit 1
fi

recipe=$(cat "$guest/build-image.sh" "$guest/init" "$guest/setup.sh" "$root/cmake/wine-run.sh" | sha256sum | cut -d' ' -f1)
if [ "$(cat "$cache/image/recipe" 2>/dev/null)" != "$recipe" ]; then
  echo "Making the 32-bit guest image in $cache (about 15 minutes)"
  start=$SECONDS
  "$guest/build-image.sh" "$cache/image"
  echo "$recipe" >"$cache/image/recipe"
  echo "guest image made in $((SECONDS - start)) s"
fi

# The job folder the guest sees: the 32-bit binaries (stripped, they are copied
# into the guest on every run) laid out as in the build folder.
rm -rf "$job"
mkdir -p "$job/build/bin" "$job/out"
cp "$guest/job.sh" "$root/cmake/wine-run.sh" "$job/"
echo "$suites" >"$job/suites"
cp -a "$build/i686/installation" "$job/build/"
strip_into() {  # FOLDER FILES...
  local folder=$1 file
  shift
  mkdir -p "$folder"
  for file in "$@"; do i686-w64-mingw32-strip -o "$folder/$(basename "$file")" "$file"; done
}
strip_into "$job/build/bin" "$build/i686/bin/"*.dll "$build/i686/bin/"*.exe
while read -r suite; do
  strip_into "$job/build/tests/$suite" "$build/i686/tests/$suite/"*.exe "$build/i686/tests/$suite/"*.dll
done <<<"$suites"

echo "The 64-bit main job (the pictures to compare with)"
if ! bash "$root/scripts/run.sh" >"$build/main-job-64.log" 2>&1; then
  cat "$build/main-job-64.log"
  echo "The 64-bit main job failed."
  exit 1
fi

echo "Booting the 32-bit guest"
start=$SECONDS
"$guest/boot.sh" "$cache/image" "$job" || true
echo "guest run: $((SECONDS - start)) s"

# What the guest left: one line a part, NAME EXIT_STATUS SECONDS.
declare -A status=()
if [ -f "$job/out/results" ]; then
  while read -r name code seconds; do
    status[$name]=$code
    echo "$name: exit status $code, $seconds s"
  done <"$job/out/results"
fi
passed=0 failed=0
tally() {  # PASSED(0|1) WHAT
  if [ "$1" = 1 ]; then passed=$((passed + 1)); else failed=$((failed + 1)) && echo "FAILED: $2"; fi
}
succeeded() { [ "${status[$1]:-none}" = 0 ] && echo 1 || echo 0; }
tally "$(succeeded main-job)" "the 32-bit main job"
suites_passed=0
while read -r suite; do
  tally "$(succeeded "$suite")" "the 32-bit $suite tests ($job/out/$suite.log)"
  [ "$(succeeded "$suite")" = 0 ] || suites_passed=$((suites_passed + 1))
done <<<"$suites"

# The 32-bit pictures, pixel for pixel against the 64-bit ones.
pictures32=$job/out/main-job/screenshots pictures64=$build/main-job/screenshots
for bmp in "$pictures32"/*.bmp; do
  [ -e "$bmp" ] || continue
  convert "$bmp" "${bmp%.bmp}.png" && rm "$bmp"
done
identical=0 differing=()
for name in $( (ls "$pictures32" "$pictures64" 2>/dev/null || true) | grep '\.png$' | sort -u); do
  pixels=$(compare -metric AE "$pictures32/$name" "$pictures64/$name" null: 2>&1 || true)
  if [ "$pixels" = 0 ]; then
    identical=$((identical + 1))
  else
    differing+=("$name ($pixels)")
    compare "$pictures32/$name" "$pictures64/$name" "$job/out/difference-$name" 2>/dev/null || true
  fi
done
tally "$([ ${#differing[@]} -eq 0 ] && [ $identical -gt 0 ] && echo 1)" \
  "pictures differing from the 64-bit ones (pixels differing): ${differing[*]:-no pictures}"
tally "$(cmp -s "$pictures32/commands.txt" "$pictures64/commands.txt" && echo 1)" \
  "the player's command log differs from the 64-bit one"
# What the host printed, but for the folder it ran in.
host_lines() { sed -e 's/\r$//' -e 's/[A-Z]:\\[^ "]*\\main-job\\/<folder>\\/g' "$1"; }
host_lines "$job/out/main-job.log" | diff - <(host_lines "$build/main-job.log") >"$job/out/main-job.diff" || true
[ -s "$job/out/main-job.diff" ] && cat "$job/out/main-job.diff"
tally "$([ -s "$job/out/main-job.log" ] && [ ! -s "$job/out/main-job.diff" ] && echo 1)" \
  "the 32-bit main job printed other lines than the 64-bit one (above: < 32-bit, > 64-bit)"

verdict=ok
[ $failed -eq 0 ] || verdict=FAILED
echo "32-bit run $verdict: main job exit status ${status[main-job]:-none}," \
  "$suites_passed of $(wc -l <<<"$suites") suites passed, $identical pictures identical to the 64-bit ones," \
  "${#differing[@]} differing"
echo "32-bit: $passed passed, $failed failed"
[ $failed -eq 0 ]
