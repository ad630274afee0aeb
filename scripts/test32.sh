#!/usr/bin/env bash
# The product itself: the 32-bit build, run by 32-bit Wine.
# Where the kernel runs 32-bit x86 code (a static i386 program is run to see),
# the machine's own 32-bit Wine (the archive's i386 packages, installed here)
# runs every test suite of the 32-bit build in a 64-bit prefix (as on WoW64)
# and in a 32-bit-only prefix, and the 32-bit main job in both; where the
# kernel refuses it, an emulated 32-bit system (scripts/guest32) runs the main
# job and the suites of the module object, the configuration store and the
# exported classes. Either way the main job's pictures, command log and
# printed lines must equal the 64-bit main job's.
# The guest image is made on first use (about 15 minutes) and kept in
# TORVA_GUEST_CACHE (default build/guest32) until its recipe changes.
set -euo pipefail
source "$(dirname "$0")/common.sh"
"$root/scripts/install-deps.sh"

# A 32-bit ELF program of the smallest kind, that exits with status 42: it
# runs where the kernel runs 32-bit code itself, unless an emulator registered
# for such programs runs it instead.
runs_32_bit_code() {
  local probe status=0
  if grep -qs -l '^magic 7f454c4601010100000000000000000002000300' /proc/sys/fs/binfmt_misc/*; then
    echo "An emulator is registered for 32-bit x86 programs."
    return 1
  fi
  probe=$(mktemp)
  printf '\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00\x01\x00\x00\x00\x54\x80\x04\x08\x34\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x34\x00\x20\x00\x01\x00\x00\x00\x00\x00\x00\x00\x01\x00\x00\x00\x00\x00\x00\x00\x00\x80\x04\x08\x00\x80\x04\x08\x60\x00\x00\x00\x60\x00\x00\x00\x05\x00\x00\x00\x00\x10\x00\x00\xbb\x2a\x00\x00\x00\xb8\x01\x00\x00\x00\xcd\x80' >"$probe"
  chmod +x "$probe"
  "$probe" 2>/dev/null || status=$?
  rm -f "$probe"
  if [ $status != 42 ]; then
    echo "The kernel does not run 32-bit x86 programs (the probe ended with status $status)."
    return 1
  fi
}

build_windows x86_64
build_windows i686 -DTORVA_BUILD_TESTS=ON

echo "The 64-bit main job (the pictures to compare with)"
if ! bash "$root/scripts/run.sh" >"$build/main-job-64.log" 2>&1; then
  cat "$build/main-job-64.log"
  echo "The 64-bit main job failed."
  exit 1
fi

source "$root/scripts/compare.sh"

# ---- on the machine's own kernel

native() {
  dpkg --print-foreign-architectures | grep -qx i386 || dpkg --add-architecture i386
  "$root/scripts/install-deps.sh" wine32:i386
  echo "Building the 32-bit test programs"
  if ! cmake --build "$build/i686" -j "$jobs" --target tests >"$build/i686-tests.log" 2>&1; then
    cat "$build/i686-tests.log"
    echo "Build of the 32-bit test programs failed."
    exit 1
  fi
  local prefix start
  # A 64-bit prefix, where 32-bit programs run as on a 64-bit system, and a
  # 32-bit-only one, as on a 32-bit system.
  for prefix in win64 win32; do
    echo "The 32-bit test suites, $prefix prefix"
    start=$SECONDS
    if (cd "$build/i686" && TORVA_WINEARCH=$prefix ctest --output-on-failure -j "$jobs") >"$build/i686-ctest-$prefix.log" 2>&1; then
      tally 1 ""
    else
      cat "$build/i686-ctest-$prefix.log"
      tally 0 "the 32-bit test suites in the $prefix prefix ($build/i686-ctest-$prefix.log)"
    fi
    grep -E "tests passed|tests failed" "$build/i686-ctest-$prefix.log" || true
    echo "  $((SECONDS - start)) s"

    echo "The 32-bit main job, $prefix prefix"
    start=$SECONDS
    local job=$build/main-job32/$prefix
    rm -rf "$job"
    mkdir -p "$job"
    cp -a "$build/i686/installation" "$job/main-job"
    local ran=1
    TORVA_WINEARCH=$prefix "$root/cmake/wine-run.sh" "$build/i686/wine-template" "$job/main-job/TorvaHost.exe" \
      >"$job/main-job.log" 2>&1 || ran=0
    tally $ran "the 32-bit main job in the $prefix prefix ($job/main-job.log)"
    compare_main_job "the 32-bit main job ($prefix prefix)" "$job/main-job" "$job/main-job.log"
    echo "  $((SECONDS - start)) s"
  done
}

# ---- in the emulated 32-bit system

emulated() {
  "$root/scripts/install-deps.sh" qemu-system-x86 debootstrap kmod cpio wget e2fsprogs
  local guest=$root/scripts/guest32
  local cache=${TORVA_GUEST_CACHE:-$build/guest32}
  local job=$build/guest32-job
  # The suites run in the guest: the module object and every slot of its faces,
  # the configuration store and its registry layout, the module dialog classes
  # the library exports (also to a sibling module built apart).
  local suites="module
config
windows"
  local suite_targets
  suite_targets=$(sed 's/$/_tests/' <<<"$suites")
  # shellcheck disable=SC2086
  if ! cmake --build "$build/i686" -j "$jobs" --target $suite_targets >"$build/i686-tests.log" 2>&1; then
    cat "$build/i686-tests.log"
    echo "Build of the 32-bit test programs failed."
    exit 1
  fi

  local recipe start
  recipe=$(cat "$guest/build-image.sh" "$guest/init" "$guest/setup.sh" "$root/scripts/archive.sh" \
    "$root/cmake/wine-run.sh" | sha256sum | cut -d' ' -f1)
  if [ "$(cat "$cache/image/recipe" 2>/dev/null)" != "$recipe" ]; then
    echo "Making the 32-bit guest image in $cache (about 15 minutes)"
    start=$SECONDS
    "$guest/build-image.sh" "$cache/image"
    echo "$recipe" >"$cache/image/recipe"
    echo "guest image made in $((SECONDS - start)) s"
  fi

  # The job folder the guest sees: the 32-bit binaries (stripped, they are
  # copied into the guest on every run) laid out as in the build folder.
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
  succeeded() { [ "${status[$1]:-none}" = 0 ] && echo 1 || echo 0; }
  tally "$(succeeded main-job)" "the 32-bit main job"
  while read -r suite; do
    tally "$(succeeded "$suite")" "the 32-bit $suite tests ($job/out/$suite.log)"
  done <<<"$suites"
  compare_main_job "the 32-bit main job (emulated system)" "$job/out/main-job" "$job/out/main-job.log"
}

if runs_32_bit_code; then
  echo "The kernel runs 32-bit x86 programs: the 32-bit build runs on this machine's own 32-bit Wine."
  native
else
  echo "So the 32-bit build runs in the emulated 32-bit system."
  emulated
fi

verdict=ok
[ $failed -eq 0 ] || verdict=FAILED
echo "32-bit run $verdict"
echo "32-bit: $passed passed, $failed failed"
[ $failed -eq 0 ]
