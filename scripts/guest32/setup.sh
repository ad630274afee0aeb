#!/bin/sh
# Runs once in the emulated 32-bit system while its image is made: the second
# stage of the Debian installation, then the Wine prefix every run copies.
set -eu
export PATH=/usr/sbin:/usr/bin:/sbin:/bin
echo "Second stage of the installation (about 10 minutes)"
if ! /debootstrap/debootstrap --second-stage >/job/second-stage.log 2>&1; then
  tail -n 30 /job/second-stage.log
  exit 1
fi
# The second stage unmounts what it found mounted; Wine needs them.
mountpoint -q /proc || mount -t proc proc /proc
mountpoint -q /dev/pts || mount -t devpts devpts /dev/pts
mountpoint -q /dev/shm || mount -t tmpfs tmpfs /dev/shm
apt-get clean
echo "Template Wine prefix"
/job/wine-run.sh /opt/torva/wine-template
ls /opt/torva/wine-template-*/.ready >/dev/null
echo "The 32-bit guest is ready."
