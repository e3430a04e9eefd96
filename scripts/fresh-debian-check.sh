#!/usr/bin/env bash
# Runs the README's two commands on a fresh, minimal Debian 12 system:
#
#   bash scripts/fresh-debian-check.sh [DIR]        (as root, on Debian)
#
# Makes the system with `debootstrap --variant=minbase bookworm` in DIR (a new
# folder under /var/tmp when not given), from the Debian mirror this machine's
# own apt sources name, copies the checkout (tracked and unignored files) to
# /root/vexel in it, and runs `bash scripts/tour.sh`, then
# `bash scripts/test.sh` there in a chroot. Prints each command's result and
# wall time; exits non-zero when either fails. DIR is left in place for a
# look around, with the debootstrap log beside it in DIR.debootstrap.log;
# remove both with `rm -rf DIR DIR.debootstrap.log` (nothing stays mounted).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

if [ "$(id -u)" -ne 0 ]; then
  echo "fresh-debian-check.sh: run as root (debootstrap and chroot need it)" >&2
  exit 1
fi

# The first URI of a "deb" source for bookworm itself (not -updates or
# -security), from the deb822 files or from the one-line format.
apt_mirror() {
  local f
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    awk '
      function flush() { if (deb && suite && uri != "") { print uri; found = 1; exit } deb = suite = 0; uri = "" }
      /^[ \t]*#/ { next }
      /^[ \t]*$/ { flush(); next }
      tolower($1) == "types:" { for (i = 2; i <= NF; i++) if ($i == "deb") deb = 1 }
      tolower($1) == "uris:" { uri = $2 }
      tolower($1) == "suites:" { for (i = 2; i <= NF; i++) if ($i == "bookworm") suite = 1 }
      END { if (!found) flush() }
    ' "$f"
  done
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    awk '
      $1 != "deb" { next }
      { i = 2; if ($i ~ /^\[/) { while ($i !~ /\]$/) i++; i++ } }
      $(i + 1) == "bookworm" { print $i; exit }
    ' "$f"
  done
}
mirror=$(apt_mirror | head -n 1)
if [ -z "$mirror" ]; then
  echo "fresh-debian-check.sh: no bookworm source in /etc/apt/sources.list{,.d}" >&2
  exit 1
fi

if ! command -v debootstrap >/dev/null; then
  DEBIAN_FRONTEND=noninteractive apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap
fi

target=${1:-$(mktemp -d /var/tmp/vexel-fresh-debian.XXXXXX)}
mkdir -p "$target"
if [ -n "$(ls -A "$target")" ]; then
  echo "fresh-debian-check.sh: $target is not empty" >&2
  exit 1
fi
target=$(cd "$target" && pwd)

mounted=()
cleanup() {
  local i
  for (( i = ${#mounted[@]} - 1; i >= 0; i-- )); do
    umount -R "${mounted[i]}" || umount -R -l "${mounted[i]}" || true
  done
}
trap cleanup EXIT

echo "== debootstrap --variant=minbase bookworm $target (mirror from the apt sources)"
start=$(date +%s)
debootstrap --variant=minbase bookworm "$target" "$mirror" >"$target.debootstrap.log" 2>&1 || {
  tail -n 20 "$target.debootstrap.log" >&2
  exit 1
}
echo "   done in $(( $(date +%s) - start )) s"

cp /etc/resolv.conf "$target/etc/resolv.conf"
mkdir -p "$target/root/vexel"
(cd "$root" && git ls-files -z --cached --others --exclude-standard |
  tar --null -T - -cf -) | tar -C "$target/root/vexel" -xf -

mount -t proc proc "$target/proc"; mounted+=("$target/proc")
mount --rbind /dev "$target/dev"; mounted+=("$target/dev")
mount --make-rslave "$target/dev"

# Runs one command in the new system, in a clean environment.
results=()
status=0
run_in_target() {
  local command=$1 start rc seconds
  echo "== $command"
  start=$(date +%s)
  set +e
  chroot "$target" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM="${TERM:-dumb}" \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    ${CMAKE_BUILD_PARALLEL_LEVEL:+CMAKE_BUILD_PARALLEL_LEVEL=$CMAKE_BUILD_PARALLEL_LEVEL} \
    /bin/bash -c "cd /root/vexel && $command"
  rc=$?
  set -e
  seconds=$(( $(date +%s) - start ))
  [ "$rc" -eq 0 ] || status=1
  results+=("$(printf '%-22s %s (exit %d) in %d min %02d s' "$command" \
    "$([ "$rc" -eq 0 ] && echo passed || echo FAILED)" "$rc" $(( seconds / 60 )) $(( seconds % 60 )))")
}
run_in_target "bash scripts/tour.sh"
run_in_target "bash scripts/test.sh"

echo "== on minimal Debian $(cat "$target/etc/debian_version") in $target"
printf '%s\n' "${results[@]}"
exit "$status"
