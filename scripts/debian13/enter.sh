#!/usr/bin/env bash
# Runs COMMAND in the Debian 13 system SYSTEM, which sees the folders named at
# their own paths; run in a mount namespace of its own (unshare --mount).
# Usage: enter.sh SYSTEM FOLDER FOLDER COMMAND [ARGS...]
set -euo pipefail
system=$1
shift
mount -t proc proc "$system/proc"
mount --rbind /dev "$system/dev"
mount -t tmpfs tmpfs "$system/tmp"
for folder in "$1" "$2"; do
  mkdir -p "$system$folder"
  mountpoint -q "$system$folder" || mount --bind "$folder" "$system$folder"
done
shift 2
# Only what a program of that system needs reaches it (no TMPDIR, say).
exec chroot "$system" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 TERM=dumb "$@"
