#!/usr/bin/env bash
# Makes the emulated 32-bit system from nothing: a Debian i386 installation
# (the host's release, from the archive the host's apt uses) with 32-bit Wine
# and Xvfb, its 686 kernel and a small busybox initrd.
# Usage: build-image.sh IMAGE_FOLDER
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
out=$1
work=$out.new
rm -rf "$work"
mkdir -p "$work"

source "$here/../archive.sh"
suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
mirror=$(debian_mirror)

echo "First stage of the Debian $suite i386 installation from $mirror"
packages=wine,wine32,xvfb,xauth,fonts-wine,fonts-liberation,fonts-dejavu-core,libxrender1,busybox-static
if ! debootstrap --arch=i386 --foreign --variant=minbase --include="$packages" \
       "$suite" "$work/root" "$mirror" >"$work/first-stage.log" 2>&1; then
  tail -n 30 "$work/first-stage.log"
  exit 1
fi

# The kernel: the 686 flavour named by the release's index that the first stage
# fetched and checked.
index=$(ls "$work"/root/var/lib/apt/lists/*_binary-i386_Packages)
field() {  # PACKAGE FIELD
  awk -v package="$1" -v field="$2:" '$1 == "Package:" { hit = ($2 == package) } hit && $1 == field { print $2; exit }' "$index"
}
kernel_package=$(field linux-image-686 Depends)
version=${kernel_package#linux-image-}
echo "Kernel $version"
wget -q -O "$work/kernel.deb" "$mirror/$(field "$kernel_package" Filename)"
echo "$(field "$kernel_package" SHA256)  $work/kernel.deb" | sha256sum -c --quiet
dpkg-deb -x "$work/kernel.deb" "$work/kernel"
cp "$work/kernel/boot/vmlinuz-$version" "$work/vmlinuz"

# The initrd: busybox, the modules for the disk, the shared folder and a
# dummy network device, and init.
initrd=$work/initrd
mkdir -p "$initrd/bin" "$initrd/modules" "$initrd/proc" "$initrd/sys" "$initrd/dev"
dpkg-deb -x "$(ls "$work"/root/var/cache/apt/archives/busybox-static_*.deb)" "$work/busybox"
cp "$work/busybox/bin/busybox" "$initrd/bin/"
depmod -b "$work/kernel" "$version"
for module in virtio_pci virtio_blk ext4 9p 9pnet_virtio dummy; do
  modprobe -C /dev/null -d "$work/kernel" -S "$version" --show-depends "$module"
done | awk '$1 == "insmod" && !seen[$2]++ { print $2 }' | while read -r path; do
  cp "$path" "$initrd/modules/"
  basename "$path" >>"$initrd/modules/order"
done
cp "$here/init" "$initrd/init"
(cd "$initrd" && find . | cpio -o -H newc --quiet | gzip -1) >"$work/initrd.gz"

# The disk: the first stage's tree; the guest completes it.
truncate -s 8G "$work/disk.img"
mkfs.ext4 -q -F -L torva32 -d "$work/root" "$work/disk.img"
rm -rf "$work/root" "$work/kernel" "$work/kernel.deb" "$work/busybox" "$initrd"

mkdir -p "$work/job"
cp "$here/setup.sh" "$work/job/job.sh"
cp "$here/../../cmake/wine-run.sh" "$work/job/"
"$here/boot.sh" "$work" "$work/job" --write
rm -rf "$work/job"

rm -rf "$out"
mv "$work" "$out"
