#!/usr/bin/env bash
# Runs one Windows program under Wine in a fresh prefix.
# Usage: wine-run.sh TEMPLATE_PREFIX [PROGRAM [ARGS...]]
# The template prefix is made once (wineboot -i) and copied for every run, so
# no run sees registry keys or files that another run left behind. Without a
# program only the template is made. A template belongs to the Wine that made
# it: its folder is TEMPLATE_PREFIX-<wine version>-<win64|win32>.
# TORVA_WINEARCH=win32 runs in a 32-bit-only prefix (32-bit programs only);
# by default the prefix is 64-bit, where 32-bit programs run as on WoW64
# (where the system has no 64-bit Wine, as in the emulated 32-bit system, the
# prefix is 32-bit).
# TORVA_WINE_DPI=N runs in a prefix whose system DPI is N (made once beside
# the template, from it).
set -u
# Debian 13's Wine aborts every process (free(): invalid pointer) when TMPDIR
# is set: it is used here, never handed on.
scratch_root=${TMPDIR:-/tmp}
unset TMPDIR
arch=${TORVA_WINEARCH:-win64}
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver64
if [ "$arch" = win32 ] || [ ! -x "$wine" ]; then
  arch=win32
  wine=/usr/lib/wine/wine
fi
[ -x "$wineserver" ] || wineserver=/usr/lib/wine/wineserver32
[ -x "$wineserver" ] || wineserver=/usr/lib/wine/wineserver
version=$("$wine" --version 2>/dev/null | cut -d' ' -f1)
template=$1-${version:-wine}-$arch
shift

export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=$arch
unset WINELOADER
# A template is made again when this script, which says what is in it, changes.
recipe=$(sha256sum <"${BASH_SOURCE[0]}" | cut -c1-16)
ready() { [ "$(cat "$1/.ready" 2>/dev/null)" = "$recipe" ]; }

if ! ready "$template"; then
  mkdir -p "$(dirname "$template")"
  exec 9>"$template.lock"
  flock 9
  if ! ready "$template"; then
    rm -rf "$template"
    WINEPREFIX="$template" "$wine" wineboot -i >"$template.log" 2>&1
    status=$?
    WINEPREFIX="$template" "$wineserver" -w
    if [ $status -ne 0 ] || [ ! -d "$template/drive_c/windows" ]; then
      echo "wine-run.sh: wineboot could not make the template prefix $template (exit status $status):" >&2
      tail -n 20 "$template.log" >&2
      rm -rf "$template"
      exit 1
    fi
    # Without a window manager, hiding a "managed" window waits 2 s for one.
    # A crash prints its backtrace and ends the program, rather than wait in a
    # dialog. Faces the programs ask for and the platform lacks are drawn in
    # Liberation Sans (Debian 12's Wine falls back to it for every face),
    # whichever font another platform would fall back to. The window metrics
    # (caption height, system fonts) are Wine 8's defaults: Wine 10's caption
    # is 25 pixels high, not 18.
    cat >"$template.reg" <<'REG'
Windows Registry Editor Version 5.00

[HKEY_CURRENT_USER\Software\Wine\X11 Driver]
"Managed"="N"

[HKEY_CURRENT_USER\Software\Wine\WineDbg]
"ShowCrashDialog"=dword:00000000

[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes]
"Tahoma"="Liberation Sans"
"MS Shell Dlg"="Liberation Sans"
"MS Shell Dlg 2"="Liberation Sans"
"MS Sans Serif"="Liberation Sans"
"Arial"="Liberation Sans"
"Verdana"="Liberation Sans"
"Courier New"="Liberation Sans"

[HKEY_CURRENT_USER\Control Panel\Desktop\WindowMetrics]
"BorderWidth"="1"
"CaptionFont"=hex:f5,ff,ff,ff,00,00,00,00,00,00,00,00,00,00,00,00,bc,02,00,00,\
  00,00,00,00,00,00,00,22,4d,00,53,00,20,00,53,00,68,00,65,00,6c,00,6c,00,20,\
  00,44,00,6c,00,67,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,\
  00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00
"CaptionHeight"="18"
"CaptionWidth"="18"
"IconFont"=hex:f5,ff,ff,ff,00,00,00,00,00,00,00,00,00,00,00,00,90,01,00,00,00,\
  00,00,00,00,00,00,22,4d,00,53,00,20,00,53,00,68,00,65,00,6c,00,6c,00,20,00,\
  44,00,6c,00,67,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,\
  00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00
"IconSpacing"="-1125"
"IconTitleWrap"="1"
"IconVerticalSpacing"="-1125"
"MenuFont"=hex:f5,ff,ff,ff,00,00,00,00,00,00,00,00,00,00,00,00,90,01,00,00,00,\
  00,00,00,00,00,00,22,4d,00,53,00,20,00,53,00,68,00,65,00,6c,00,6c,00,20,00,\
  44,00,6c,00,67,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,\
  00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00
"MenuHeight"="18"
"MenuWidth"="18"
"MessageFont"=hex:f5,ff,ff,ff,00,00,00,00,00,00,00,00,00,00,00,00,90,01,00,00,\
  00,00,00,00,00,00,00,22,4d,00,53,00,20,00,53,00,68,00,65,00,6c,00,6c,00,20,\
  00,44,00,6c,00,67,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,\
  00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00
"PaddedBorderWidth"="0"
"ScrollHeight"="17"
"ScrollWidth"="17"
"SmCaptionFont"=hex:f5,ff,ff,ff,00,00,00,00,00,00,00,00,00,00,00,00,90,01,00,\
  00,00,00,00,00,00,00,00,22,4d,00,53,00,20,00,53,00,68,00,65,00,6c,00,6c,00,\
  20,00,44,00,6c,00,67,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,\
  00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00
"SmCaptionHeight"="15"
"SmCaptionWidth"="15"
"StatusFont"=hex:f5,ff,ff,ff,00,00,00,00,00,00,00,00,00,00,00,00,90,01,00,00,\
  00,00,00,00,00,00,00,22,4d,00,53,00,20,00,53,00,68,00,65,00,6c,00,6c,00,20,\
  00,44,00,6c,00,67,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,\
  00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00
REG
    WINEPREFIX="$template" "$wine" regedit /S "$template.reg" >/dev/null 2>&1
    WINEPREFIX="$template" "$wineserver" -w
    echo "$recipe" >"$template/.ready"
  fi
  exec 9>&-
fi
[ $# -gt 0 ] || exit 0

# Wine 8 takes the system DPI from "LogPixels" of HKCU\Control Panel\Desktop
# when a process starts (the value below HKLM's Hardware Profiles\Current\
# Software\Fonts works as well; measured with Wine 8.0).
dpi=${TORVA_WINE_DPI:-96}
if [ "$dpi" != 96 ]; then
  base=$template
  template="$base-dpi$dpi"
  if ! ready "$template"; then
    exec 9>"$template.lock"
    flock 9
    if ! ready "$template"; then
      rm -rf "$template"
      cp -a "$base" "$template"
      rm -f "$template/.ready"
      WINEPREFIX="$template" "$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
      WINEPREFIX="$template" "$wineserver" -w
      echo "$recipe" >"$template/.ready"
    fi
    exec 9>&-
  fi
fi

scratch=$(mktemp -d "$scratch_root/torva-wine.XXXXXX")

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
