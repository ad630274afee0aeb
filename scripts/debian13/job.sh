#!/usr/bin/env bash
# Runs in the Debian 13 system (scripts/test-debian13.sh): the test lists of
# both Windows builds, then the main job. Each part leaves NAME.log and
# NAME.status in OUT.
# Usage: job.sh ROOT BUILD OUT JOBS
set -u
root=$1 build=$2 out=$3 jobs=$4
# The Wine runner's prefix copies hard-link the template's Windows folder:
# they are made beside it, in the build folder's mount (TMPDIR is the runner's
# own, it never reaches Wine).
export TMPDIR=$build/debian13-scratch
mkdir -p "$TMPDIR"
for arch in x86_64 i686; do
  (cd "$build/$arch" && ctest --output-on-failure -j "$jobs") >"$out/$arch.log" 2>&1
  echo $? >"$out/$arch.status"
done
cp -a "$build/x86_64/installation" "$out/main-job"
"$root/cmake/wine-run.sh" "$build/x86_64/wine-template" "$out/main-job/TorvaHost.exe" >"$out/main-job.log" 2>&1
echo $? >"$out/main-job.status"
rm -rf "$TMPDIR"
