# shellcheck shell=bash
# Sourced by the scripts that chroot into a system of their own: what is
# mounted under its folder, and unmounting all of it.

# The mount points under DIR, the deepest first.
mounts_under() {
  findmnt -rn -o TARGET | awk -v prefix="$1/" 'index($0, prefix) == 1' | sort -r
}

# Unmounts everything under DIR, lazily where a mount is busy. The /dev of
# such a system is a slave copy of the machine's: nothing reaches the
# machine's own.
unmount_under() {
  local m
  mounts_under "$1" | while read -r m; do
    umount "$m" 2>/dev/null || umount -l "$m" || true
  done
}
