# Shared by the scripts that compare a main job with the 64-bit one of this
# machine's Wine (build/main-job, from scripts/run.sh) and count what passed.
passed=0 failed=0
tally() {  # PASSED(0|1) WHAT
  if [ "$1" = 1 ]; then passed=$((passed + 1)); else failed=$((failed + 1)) && echo "FAILED: $2"; fi
}

# A main job against the 64-bit one: FOLDER is the installation it ran in
# (its screenshots folder), LOG what it printed; the pictures named after it
# may differ (they are still shown as differing).
compare_main_job() {  # NAME FOLDER LOG [PICTURE...]
  local name=$1 pictures=$2/screenshots log=$3 pictures64=$build/main-job/screenshots bmp pixels
  local may_differ=" ${*:4} "
  for bmp in "$pictures"/*.bmp; do
    [ -e "$bmp" ] || continue
    convert "$bmp" "${bmp%.bmp}.png" && rm "$bmp"
  done
  local identical=0 differing=()
  for picture in $( (ls "$pictures" "$pictures64" 2>/dev/null || true) | grep '\.png$' | sort -u); do
    pixels=$(compare -metric AE "$pictures/$picture" "$pictures64/$picture" null: 2>&1 || true)
    if [ "$pixels" = 0 ]; then
      identical=$((identical + 1))
    else
      [[ "$may_differ" == *" $picture "* ]] || differing+=("$picture ($pixels)")
      [[ "$may_differ" != *" $picture "* ]] || echo "$name: $picture differs ($pixels pixels), as it may"
      compare "$pictures/$picture" "$pictures64/$picture" "$2/difference-$picture" 2>/dev/null || true
    fi
  done
  echo "$name: $identical pictures identical to the 64-bit ones, ${#differing[@]} differing"
  tally "$([ ${#differing[@]} -eq 0 ] && [ $identical -gt 0 ] && echo 1)" \
    "$name: pictures differing from the 64-bit ones (pixels differing): ${differing[*]:-no pictures}"
  tally "$(cmp -s "$pictures/commands.txt" "$pictures64/commands.txt" && echo 1)" \
    "$name: the player's command log differs from the 64-bit one"
  # What the host printed, but for the folder it ran in and what is the
  # platform's: the process id the updater is given (a 64-bit prefix starts
  # more processes) and the temporary folder (Wine 10 has another).
  host_lines() {
    sed -E -e 's/\r$//' -e 's/[A-Z]:\\[^ "]*\\main-job\\/<folder>\\/g' -e '/^updater /s/ [0-9]+ "/ <process id> "/' \
      -e 's/^(string TempFolder = ).*/\1<the temporary folder>/' "$1"
  }
  host_lines "$log" | diff - <(host_lines "$build/main-job.log") >"$log.diff" || true
  [ -s "$log.diff" ] && cat "$log.diff"
  tally "$([ -s "$log" ] && [ ! -s "$log.diff" ] && echo 1)" \
    "$name printed other lines than the 64-bit one (above: < this one, > the 64-bit one)"
}

