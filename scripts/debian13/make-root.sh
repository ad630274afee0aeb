#!/usr/bin/env bash
# Makes the Debian 13 system the tests run in under that release's Wine: a
# minimal trixie installation from the archive the machine's apt uses, with
# 64-bit and 32-bit Wine, Xvfb and what the test scripts call (ctest, convert).
# Its fonts are this machine's: Debian 12's Liberation package from the same
# archive, and no fonts of Wine's own (fonts-wine, which Debian 13's Wine
# recommends, is left out), so that both Wines draw every face the programs
# ask for in the same Liberation Sans, as Debian 12's Wine does (it finds no
# fonts of its own).
# Usage: make-root.sh ROOT_FOLDER
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../archive.sh"
out=$1
work=$out.new
rm -rf "$work"
mkdir -p "$work"
mirror=$(debian_mirror)

echo "Debian 13 (trixie) from $mirror"
if ! debootstrap --variant=minbase trixie "$work" "$mirror" >"$out.log" 2>&1; then
  tail -n 30 "$out.log"
  exit 1
fi
cp /etc/resolv.conf "$work/etc/resolv.conf"
(cd "$work/tmp" && apt-get download -q "fonts-liberation=$(dpkg-query -W -f='${Version}' fonts-liberation)") >>"$out.log" 2>&1
# In a mount namespace of its own: nothing stays mounted when it ends.
unshare --mount --propagation private bash -euo pipefail -c '
  root=$1
  mount -t proc proc "$root/proc"
  chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive bash -euo pipefail -c "
    dpkg --add-architecture i386
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends wine wine64 wine32:i386 xvfb xauth cmake imagemagick procps
    dpkg -i /tmp/fonts-liberation_*.deb
    rm /tmp/fonts-liberation_*.deb
    apt-get clean
    rm -rf /var/lib/apt/lists/*"
' make-root "$work" >>"$out.log" 2>&1 || { tail -n 30 "$out.log"; exit 1; }
rm -rf "$out"
mv "$work" "$out"
