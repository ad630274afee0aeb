#!/bin/sh
# Runs in the emulated 32-bit system on every run of scripts/test32.sh: the
# 32-bit main job and the test suites listed in /job/suites, on the 32-bit
# build in /job/build. What they leave goes to /job/out, one line a part in
# /job/out/results: NAME EXIT_STATUS SECONDS.
set -u
export PATH=/usr/sbin:/usr/bin:/sbin:/bin
# The locale the 64-bit tests run in: without one Wine cannot give a file a
# name beyond ASCII (a skin folder "Grün").
export LANG=C.UTF-8
# The prefix copies hard-link the template's Windows folder: same disk.
export TMPDIR=/var/tmp
template=/opt/torva/wine-template
out=/job/out
# On the snapshot disk: a run's files vanish at power-off.
run=/var/tmp/torva
rm -rf "$out" "$run"
mkdir -p "$out"
cp -a /job/build "$run"

part() {  # NAME FOLDER PROGRAM [ARGS...]: one Windows program in a fresh prefix
  name=$1 folder=$2
  shift 2
  echo "== 32-bit $name"
  start=$(date +%s)
  # A hung program costs its part, not the run.
  (cd "$folder" && timeout 900 /job/wine-run.sh "$template" "$@") >"$out/$name.log" 2>&1
  status=$?
  echo "$name $status $(($(date +%s) - start))" >>"$out/results"
}

# The main job, as scripts/run.sh runs it: a fresh copy of the installation.
cp -a "$run/installation" "$run/main-job"
part main-job "$run/main-job" "$run/main-job/TorvaHost.exe"
cat "$out/main-job.log"
mkdir -p "$out/main-job"
for kept in screenshots config Ostrel.log; do
  [ -e "$run/main-job/$kept" ] && cp -a "$run/main-job/$kept" "$out/main-job/"
done

while read -r suite; do
  part "$suite" "$run/tests/$suite" "./${suite}_tests.exe"
  grep -E '^\[  (PASSED|FAILED) +\]' "$out/$suite.log"
done </job/suites
