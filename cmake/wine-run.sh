#!/usr/bin/env bash
# Runs one Windows program under 64-bit Wine in a fresh prefix (32-bit Wine in
# the emulated 32-bit system, which has no 64-bit one).
# Usage: wine-run.sh TEMPLATE_PREFIX [PROGRAM [ARGS...]]
# The template prefix is made once (wineboot -i) and copied for every run, so
# no run sees registry keys or files that another run left behind. Without a
# program only the template is made.
set -u
template=$1; shift
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver64
if [ ! -x "$wine" ]; then
  wine=/usr/lib/wine/wine
  wineserver=/usr/lib/wine/wineserver32
fi
[ -x "$wineserver" ] || wineserver=/usr/lib/wine/wineserver

export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset WINELOADER

if [ ! -f "$template/.ready" ]; then
  mkdir -p "$(dirname "$template")"
  exec 9>"$template.lock"
  flock 9
  if [ ! -f "$template/.ready" ]; then
    rm -rf "$template"
    WINEPREFIX="$template" "$wine" wineboot -i >/dev/null 2>&1
    # Without a window manager, hiding a "managed" window waits 2 s for one.
    WINEPREFIX="$template" "$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
    # A crash prints its backtrace and ends the program, rather than wait in a dialog.
    WINEPREFIX="$template" "$wine" reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
    WINEPREFIX="$template" "$wineserver" -w
    touch "$template/.ready"
  fi
  exec 9>&-
fi
[ $# -gt 0 ] || exit 0

scratch=$(mktemp -d "${TMPDIR:-/tmp}/torva-wine.XXXXXX")

# Each run gets an X server of its own: runs side by side on one display take
# each other's focus, activation and mouse. TORVA_SHARED_DISPLAY=1 keeps the
# caller's display (to watch a run).
xvfb_pid=
if [ "${TORVA_SHARED_DISPLAY:-0}" != 1 ] && command -v Xvfb >/dev/null; then
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.05; done
  if [ -s "$scratch/display" ]; then
    export DISPLAY=:$(head -n1 "$scratch/display")
  else
    kill "$xvfb_pid" 2>/dev/null
    xvfb_pid=
  fi
fi
# The Windows folder is large and never written by a test: hard links make the
# copy cheap. Registry files and user folders are real copies.
mkdir -p "$scratch/prefix/drive_c"
for entry in "$template"/* "$template"/.update-timestamp; do
  [ -e "$entry" ] || continue
  [ "$(basename "$entry")" = drive_c ] || cp -a "$entry" "$scratch/prefix/"
done
for entry in "$template"/drive_c/*; do
  if [ "$(basename "$entry")" = windows ]; then
    cp -al "$entry" "$scratch/prefix/drive_c/"
  else
    cp -a "$entry" "$scratch/prefix/drive_c/"
  fi
done
export WINEPREFIX="$scratch/prefix"
"$wine" "$@"
rc=$?
"$wineserver" -k >/dev/null 2>&1
"$wineserver" -w >/dev/null 2>&1
[ -z "$xvfb_pid" ] || { kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; }
rm -rf "$scratch"
exit $rc
