#!/usr/bin/env bash
# skinview-live-test.sh SKINVIEW BUNDLED-SKINS OUT WINE-RUN TEMPLATE
# skinview --live on a copy of the Default skin's player: a colour edited in
# skin.ini changes the window, so does a button strip repainted (pictures of
# the extension sections are shared by every dialog); a picture broken afterwards (the image list's,
# which the dialog could be built without) leaves the window as it was, and
# the linter's message names the file and line. Every wait has
# an end: skinview stops by itself after three checks or 60 seconds.
set -u
tool=$1 bundled=$2 out=$3; shift 3
run=("$@")
rm -rf "$out"; mkdir -p "$out/Skins"
cp -r "$bundled/Default" "$out/Skins/Default"
skin=$out/Skins/Default shots=$out/snapshots log=$out/live.log
failed=0

"${run[@]}" "$tool" --live --snapshots "$shots" --exit-after 3 --timeout 60 "$skin" Player >"$log" 2>&1 &
viewer=$!

# Waits up to 60 s for a file; false when it does not come or skinview ended without it.
await() {
  for _ in $(seq 600); do
    [ -s "$1" ] && { sleep 0.2; return 0; }  # written whole
    kill -0 "$viewer" 2>/dev/null || { [ -s "$1" ]; return; }
    sleep 0.1
  done
  return 1
}
same() { [ "$(convert "$1" rgb:- | sha256sum)" = "$(convert "$2" rgb:- | sha256sum)" ]; }

if await "$shots/0.png"; then
  # Between the frame's strips the window is filled with OtherColor.
  sed -i 's/^OtherColor=236,240,246/OtherColor=250,200,40/' "$skin/skin.ini"
  if ! await "$shots/1.png"; then
    echo "FAIL no check after skin.ini changed"; failed=1
  elif same "$shots/0.png" "$shots/1.png"; then
    echo "FAIL the window did not change with OtherColor"; failed=1
  else
    convert "$skin/mute_strip.bmp" -negate "BMP3:$skin/mute_strip.bmp"
    if ! await "$shots/2.png"; then
      echo "FAIL no check after mute_strip.bmp changed"; failed=1
    elif same "$shots/1.png" "$shots/2.png"; then
      echo "FAIL the window did not change with the mute button's strip"; failed=1
    else
      # The image list's picture broken: a text file under its name.
      echo "not a picture" >"$skin/player_parts.bmp"
      if ! await "$shots/3.png"; then
        echo "FAIL no check after player_parts.bmp broke"; failed=1
      elif ! same "$shots/2.png" "$shots/3.png"; then
        echo "FAIL the window changed with a skin it cannot use"; failed=1
      fi
    fi
  fi
else
  echo "FAIL skinview --live showed no window"; failed=1
fi
wait "$viewer"
rc=$?
[ "$rc" = 0 ] || { echo "FAIL skinview --live: exit $rc"; failed=1; }
line=$(grep -n '^ImageList=player_parts.bmp' "$skin/skin.ini" | head -n1 | cut -d: -f1)
grep -q "skin.ini:$line: error: key \"ImageList\": picture \"player_parts.bmp\"" "$log" ||
  { echo "FAIL no linter message naming skin.ini:$line and player_parts.bmp"; failed=1; }
grep -q "cannot be used" "$log" || { echo "FAIL no message that the skin was kept"; failed=1; }
[ $failed -eq 0 ] || { echo "--- skinview's output:"; cat "$log"; }
[ $failed -eq 0 ] && echo "skinview --live: the colour edit applied, the broken picture refused"
exit $failed
