#!/usr/bin/env bash
# Boots the emulated 32-bit system: software emulation, one virtual CPU (two
# are slower under TCG), SMAP off (with it wineboot dies on QEMU 7.2). The guest
# runs JOB_FOLDER/job.sh (see init) and powers off; the folder is shared with it.
# Usage: boot.sh IMAGE_FOLDER JOB_FOLDER [--write]
# Without --write the disk is used as a snapshot: every run starts from the image.
set -euo pipefail
image=$1 job=$2
snapshot=on limit=1800
[ "${3:-}" = --write ] && snapshot=off limit=2700
rm -f "$job/exit-status"
# Nothing leaves the guest: it has no network device.
timeout "$limit" qemu-system-i386 \
  -accel tcg -cpu max,smap=off -smp 1 -m 2048 \
  -nodefaults -display none -monitor none -serial stdio -no-reboot -nic none \
  -kernel "$image/vmlinuz" -initrd "$image/initrd.gz" \
  -append "console=ttyS0 quiet loglevel=3 panic=-1" \
  -drive "file=$image/disk.img,format=raw,if=virtio,snapshot=$snapshot" \
  -virtfs "local,path=$job,mount_tag=job,security_model=none" </dev/null
[ -f "$job/exit-status" ] || { echo "The 32-bit guest stopped before its job ended."; exit 1; }
exit "$(cat "$job/exit-status")"
