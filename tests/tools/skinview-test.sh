#!/usr/bin/env bash
# skinview-test.sh SKINVIEW BUNDLED-SKINS VIEW-FIXTURES OUT WINE-RUN TEMPLATE
# Every definition file of every bundled skin (skin.ini and the language files
# its list names) renders with exit 0: a readable PNG per dialog section, the
# framed ones also at 400 x 300 and at 720 x 480 (smaller and larger than the
# player: what follows the window's edges shows), and a button sheet per
# dialog with buttons.
# The broken fixture exits 1 and still renders its good dialog. The bundled
# skins' pictures are the ones GOLDEN lists, byte for byte: a change that
# means to alter them rewrites the list with TORVA_UPDATE_GOLDEN=1 (the PNGs
# stay in OUT to look at). --scale renders the Default skin at 150 % and 200 %.
set -u
tool=$1 bundled=$2 fixtures=$3 golden=$4 out=$5; shift 5
run=("$@")
sizes=(400x300 720x480)
rm -rf "$out"; mkdir -p "$out"
failed=0

# The dialog sections of a definition file and whether each is framed, as
# "name framed|shaped buttons|-".
dialogs() {
  tr -d '\r' <"$1" | awk '
    /^[ \t]*\[/ { name = $0; sub(/^[ \t]*\[/, "", name); sub(/\][^]]*$/, "", name); next }
    /^Windowtype=/ { type[name] = substr($0, 12) + 0; dialog[name] = 1 }
    /^Main=/ { dialog[name] = 1 }
    { if (name ~ /\/BUTTONS$/) buttons[substr(name, 1, length(name) - 8)] = 1 }
    END { for (n in dialog) print n, (type[n] == 1 ? "shaped" : "framed"), (n in buttons ? "buttons" : "-") }'
}

# Is the file a PNG of that size ("" for any size)?
check_png() {
  local file=$1 expected=$2 got
  got=$(identify -format '%m %wx%h' "$file" 2>/dev/null) || { echo "FAIL $file: not a readable picture"; return 1; }
  case "$got" in PNG\ *) ;; *) echo "FAIL $file: $got, not a PNG"; return 1 ;; esac
  [ -z "$expected" ] || [ "$got" = "PNG $expected" ] || { echo "FAIL $file: $got, expected $expected"; return 1; }
}

jobs_=()
for skin in "$bundled"/*/; do
  skin=${skin%/}; name=$(basename "$skin")
  files=(skin.ini)
  [ -f "$skin/LanguangeAssociatedFiles.ini" ] &&
    files+=($(tr -d '\r' <"$skin/LanguangeAssociatedFiles.ini" | sed -n 's/^[0-9]*=//p'))
  for file in "${files[@]}"; do
    dest="$out/$name-${file%.ini}"
    ("${run[@]}" "$tool" --size "${sizes[0]}" --size "${sizes[1]}" --file "$file" "$skin" "$dest" >"$dest.log" 2>&1
     echo $? >"$dest.rc") &
    jobs_+=("$skin|$file|$dest")
  done
done
("${run[@]}" "$tool" --size "${sizes[0]}" "$fixtures/broken" "$out/broken" >"$out/broken.log" 2>&1; echo $? >"$out/broken.rc") &
# Larger than the 1280 x 1024 screen it runs on: the frame still closes the picture.
large=1700x1300
("${run[@]}" "$tool" --size "$large" "$bundled/Default" "$out/large" >"$out/large.log" 2>&1; echo $? >"$out/large.rc") &
wait

for job in "${jobs_[@]}"; do
  IFS='|' read -r skin file dest <<<"$job"
  rc=$(cat "$dest.rc")
  [ "$rc" = 0 ] || { echo "FAIL $skin/$file: exit $rc"; cat "$dest.log"; failed=1; }
  count=0
  while read -r section kind buttons; do
    count=$((count + 1))
    base="$dest/${section//\//_}"
    check_png "$base.png" "" || failed=1
    for size in "${sizes[@]}"; do
      [ "$kind" = shaped ] || check_png "$base.$size.png" "$size" || failed=1
    done
    [ "$buttons" = - ] || check_png "$base.buttons.png" "" || failed=1
  done < <(dialogs "$skin/$file")
  [ $count -gt 0 ] || { echo "FAIL $skin/$file: no dialog section"; failed=1; }
done

[ "$(cat "$out/broken.rc")" = 1 ] || { echo "FAIL broken: exit $(cat "$out/broken.rc"), expected 1"; failed=1; }
grep -q "\[Broken\] cannot be built" "$out/broken.log" || { echo "FAIL broken: no message for [Broken]"; cat "$out/broken.log"; failed=1; }
check_png "$out/broken/Good.png" 60x40 || failed=1
check_png "$out/broken/Good.buttons.png" "" || failed=1
[ ! -e "$out/broken/Broken.png" ] || { echo "FAIL broken: Broken.png was written"; failed=1; }

# --scale lays the Default skin out as for 150 % and 200 %: the player at its
# InitSize and the mini player at its mask's size, scaled.
for scale in 1.5:720x480:360x144 2:960x640:480x192; do
  IFS=: read -r factor player mini <<<"$scale"
  dest="$out/scaled-$factor"
  "${run[@]}" "$tool" --scale "$factor" "$bundled/Default" "$dest" >"$dest.log" 2>&1 ||
    { echo "FAIL --scale $factor: exit $?"; cat "$dest.log"; failed=1; }
  check_png "$dest/Player.png" "$player" || failed=1
  check_png "$dest/Mini.png" "$mini" || failed=1
done

# The bottom edge's right end is the frame's, as in the picture at the usual size.
bottom_right() { convert "$1" -gravity SouthEast -crop 40x4+0+0 +repage rgb:- | sha256sum; }
if [ "$(cat "$out/large.rc")" != 0 ] || ! check_png "$out/large/Player.$large.png" "$large"; then
  echo "FAIL large: exit $(cat "$out/large.rc")"; cat "$out/large.log"; failed=1
elif [ "$(bottom_right "$out/large/Player.$large.png")" != "$(bottom_right "$out/Default-skin/Player.${sizes[0]}.png")" ]; then
  echo "FAIL large: $out/large/Player.$large.png is not whole beyond the screen"; failed=1
fi

# Every bundled picture as it was, at 150 % and 200 % too: a list of
# "hash  skin-file/picture".
pictures=$(cd "$out" && find . \( -path ./broken -o -path ./large \) -prune -o -name '*.png' -print | sed 's|^\./||' | LC_ALL=C sort |
           xargs sha256sum)
if [ "${TORVA_UPDATE_GOLDEN:-0}" = 1 ]; then
  printf '%s\n' "$pictures" >"$golden"
  echo "skinview: $golden rewritten"
elif ! diff <(printf '%s\n' "$pictures") "$golden" >"$out/golden.diff"; then
  echo "FAIL pictures differ from $golden (the new ones are in $out):"
  grep '^[<>]' "$out/golden.diff" | awk '{ print $1, $3 }' | sort -k2 | uniq -f1 -c | awk '{ print "  " $3 }'
  failed=1
fi

[ $failed -eq 0 ] && echo "skinview: every bundled dialog rendered as before, the broken skin refused"
exit $failed
