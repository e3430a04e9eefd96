#!/usr/bin/env bash
# Runs the README's commands on a fresh, minimal Debian 12 or 13 system.
#
#   bash scripts/fresh-debian-check.sh [--suites all|release] bookworm|trixie [DIR]
#   bash scripts/fresh-debian-check.sh [--suites all|release] --keep DIR bookworm|trixie
#
# Run as root, on Debian. Makes the system with `debootstrap --variant=minbase`
# of the release named (Debian 12 bookworm, 13 trixie), from the Debian
# archive that this machine's own apt sources name, whichever release they
# are for; copies the tree this script is in to /root/vexel in it, and runs
# there in a chroot, in a clean environment. Of a git checkout it copies the
# files git tracks or does not ignore; of a plain tree (an unpacked tarball,
# `git archive`) every file but the build trees (build*/ at the top, and any
# folder that holds a CMakeCache.txt) and Python's caches:
#
#   --suites all       (the default) `bash scripts/tour.sh`, then `bash scripts/test.sh`
#   --suites release   `bash scripts/test.sh release` alone: the release build
#                      with its C++ and Python suites, no sanitizer build
#
# Without --keep the system is made in DIR, which must be empty or new (a new
# folder under /var/tmp when not given), and left there for a look around;
# `rm -rf DIR` removes it (what a failed debootstrap made there is removed).
# With --keep, DIR is a system kept between runs: debootstrap makes it on the
# first run (in DIR.new, moved to DIR when done), and later runs take it as
# it is, with the packages installed and the compiler cache
# (/root/.cache/ccache) of the runs before; each run still copies the tree in
# anew, so every build tree is new. A kept DIR of another release is refused;
# `rm -rf DIR` starts it anew. DIR.lock keeps two runs from using one DIR at
# once.
#
# Before debootstrap it checks what it needs (root, the commands it runs, a
# source of the Debian archive) and makes the copy of the tree; when it
# refuses, it says in a sentence what is missing. Prints each command's
# result and wall time; exits non-zero when either fails. The chroot's /proc
# and /dev are unmounted however the script ends. If debootstrap is missing
# it is installed with apt-get (and stays installed). The logs of that and of
# debootstrap are in build/logs/fresh-RELEASE/ of the tree; those of the
# commands run in the system in its /root/vexel/build/logs/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

usage() {
  sed -n '4,5s/^#   /usage: /p' "$0"
  echo "(--help: what it does)"
}
suites=all
keep=
release=
target=
while [ $# -gt 0 ]; do
  case "$1" in
    -h | --help) sed -n '2,/^set -euo/{/^set -euo/d; s/^# \{0,1\}//p}' "$0"; exit 0 ;;
    --suites)
      [ $# -ge 2 ] && { [ "$2" = all ] || [ "$2" = release ]; } || { usage >&2; exit 2; }
      suites=$2; shift 2 ;;
    --keep)
      [ $# -ge 2 ] && [ -n "$2" ] || { usage >&2; exit 2; }
      keep=$2; shift 2 ;;
    bookworm | trixie)
      [ -z "$release" ] || { usage >&2; exit 2; }
      release=$1; shift ;;
    -*) echo "fresh-debian-check.sh: unknown option $1" >&2; usage >&2; exit 2 ;;
    *)
      if [ -z "$release" ]; then
        echo "fresh-debian-check.sh: the release is bookworm (Debian 12) or trixie (13), not $1" >&2
        usage >&2; exit 2
      fi
      [ -z "$target" ] && [ -z "$keep" ] || { usage >&2; exit 2; }
      target=$1; shift ;;
  esac
done
if [ -z "$release" ] || { [ -n "$keep" ] && [ -n "$target" ]; }; then
  usage >&2
  exit 2
fi
if [ "$(id -u)" -ne 0 ]; then
  echo "fresh-debian-check.sh: run as root (debootstrap and chroot need it)" >&2
  exit 1
fi
missing=()
for command in tar find chroot mount umount findmnt flock mktemp; do
  command -v "$command" >/dev/null || missing+=("$command")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "fresh-debian-check.sh: needs ${missing[*]} (Debian's tar, findutils, coreutils, mount and" \
    "util-linux packages), which this machine lacks" >&2
  exit 1
fi

# The main archive: the first URI of an enabled "deb" source for a release
# itself (a suite such as bookworm or stable, not bookworm-updates or
# bookworm-security), from the deb822 files or the one-line format.
apt_mirror() {
  local f
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    awk '
      function flush() {
        if (deb && suite && enabled && uri != "") { print uri; found = 1; exit }
        deb = suite = 0; enabled = 1; uri = ""
      }
      BEGIN { enabled = 1 }
      /^[ \t]*#/ { next }
      /^[ \t]*$/ { flush(); next }
      tolower($1) == "types:" { for (i = 2; i <= NF; i++) if ($i == "deb") deb = 1 }
      tolower($1) == "uris:" { uri = $2 }
      tolower($1) == "suites:" { for (i = 2; i <= NF; i++) if ($i ~ /^[a-z]+$/) suite = 1 }
      tolower($1) == "enabled:" { enabled = tolower($2) != "no" }
      END { if (!found) flush() }
    ' "$f"
  done
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    awk '
      $1 != "deb" { next }
      { i = 2; if ($i ~ /^\[/) { while ($i !~ /\]$/) i++; i++ } }
      $(i + 1) ~ /^[a-z]+$/ { print $i; exit }
    ' "$f"
  done
}
mirror=$(apt_mirror | head -n 1)
if [ -z "$mirror" ]; then
  echo "fresh-debian-check.sh: no source of the Debian archive itself in /etc/apt/sources.list{,.d}" >&2
  exit 1
fi

export VEXEL_LOG_DIR=$root/build/logs/fresh-$release
source "$root/scripts/report.sh"
source "$root/scripts/mounts.sh"

# Whatever way the script ends: what it mounted in the system unmounted, and
# the copy of the tree removed.
mounted_in= tree=
cleanup() {
  if [ -n "$mounted_in" ]; then
    unmount_under "$mounted_in"
    if [ -n "$(mounts_under "$mounted_in")" ]; then
      echo "fresh-debian-check.sh: still mounted: $(mounts_under "$mounted_in" | tr '\n' ' ')" >&2
    fi
  fi
  [ -z "$tree" ] || rm -f "$tree"
}
trap cleanup EXIT

# The copy of the tree, as a tar file, made before the system: of a git
# checkout the tracked files still present and the untracked ones that are
# not ignored; of any other tree every file but the build trees and Python's
# caches.
tree=$(mktemp --tmpdir vexel-tree.XXXXXX.tar)
if command -v git >/dev/null && [ "$(git -C "$root" rev-parse --show-toplevel 2>/dev/null)" = "$root" ]; then
  copied="the files git tracks or does not ignore"
  copy_tree() {
    git ls-files -z --cached --others --exclude-standard |
      while IFS= read -r -d '' f; do
        if [ -e "$f" ] || [ -L "$f" ]; then printf '%s\0' "$f"; fi
      done | sort -zu | tar --null -T - -cf "$tree"
  }
else
  copied="not a git checkout: every file but the build trees and Python's caches"
  copy_tree() {
    find . -mindepth 1 \( -name .git -o -type d \( -path './build*' -o -name __pycache__ -o -name .pytest_cache \
      -o -exec test -e '{}/CMakeCache.txt' \; \) \) -prune -o \( ! -type d ! -name '*.pyc' -print0 \) |
      sort -z | tar --null --no-recursion -T - -cf "$tree"
  }
fi
if ! (cd "$root" && copy_tree); then
  echo "fresh-debian-check.sh: could not copy the tree in $root ($copied) into a tar file in" \
    "$(dirname "$tree"); nothing was made" >&2
  exit 1
fi
echo "== the tree to copy: $root ($copied; $(tar -tf "$tree" | grep -vc '/$') files)"

if ! command -v debootstrap >/dev/null; then
  log=$log_dir/install-debootstrap.log
  install_debootstrap() {
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q && apt-get install -y -q --no-install-recommends debootstrap
  }
  status=0 start=$(date +%s)
  run_logged "$log" "" install_debootstrap </dev/null || status=$?
  if [ "$status" -ne 0 ]; then
    echo "debootstrap: installing it with apt-get FAILED (exit $status)"
    show_failure "$log"
    exit "$status"
  fi
  echo "debootstrap: missing; installed with apt-get in $(duration $(( $(date +%s) - start )))" \
    "($(grep -c '^Setting up ' "$log") packages set up; log: $(shown_path "$log")); it stays installed"
fi

# The last step debootstrap reported.
debootstrap_progress() {
  grep -E '^I: ' "$1" | tail -n 1 | cut -c 4-100
}
# remove_system DIR: removes a system that DIR holds, once nothing is
# mounted under it; a system that stays mounted is left, and named.
remove_system() {
  unmount_under "$1"
  if [ -n "$(mounts_under "$1")" ]; then
    echo "fresh-debian-check.sh: $1 is left in place: still mounted: $(mounts_under "$1" | tr '\n' ' ')" >&2
    return 1
  fi
  rm -rf --one-file-system "$1"
}
# make_system DIR: debootstrap into DIR.
make_system() {
  local log=$log_dir/debootstrap.log start status=0
  echo "== debootstrap --variant=minbase $release $1 $mirror"
  start=$(date +%s)
  run_logged "$log" debootstrap_progress \
    debootstrap --variant=minbase "$release" "$1" "$mirror" </dev/null || status=$?
  if [ "$status" -ne 0 ]; then
    echo "debootstrap FAILED (exit $status)"
    show_failure "$log"
    remove_system "$1" && echo "   what it made in $1 is removed"
    exit 1
  fi
  echo "   done in $(duration $(( $(date +%s) - start ))); log: $(shown_path "$log")"
}

# The release of the system in DIR, from its os-release.
release_of() {
  sed -n 's/^VERSION_CODENAME=//p' "$1/etc/os-release" 2>/dev/null
}

if [ -n "$keep" ]; then
  mkdir -p "$(dirname "$keep")"
  target=$(cd "$(dirname "$keep")" && pwd)/$(basename "$keep")
  exec 9>"$target.lock"
  if ! flock -n 9; then
    echo "== waiting for the run that uses $target"
    flock 9
  fi
  if [ -n "$(mounts_under "$target")" ]; then
    echo "== unmounting what an earlier run left mounted in $target"
    unmount_under "$target"
  fi
  if [ -d "$target" ] && [ -n "$(ls -A "$target")" ]; then
    found=$(release_of "$target")
    if [ "$found" != "$release" ]; then
      echo "fresh-debian-check.sh: $target holds ${found:-no Debian system}, not $release;" \
        "remove it (rm -rf $target) to make it anew" >&2
      exit 1
    fi
    echo "== the kept $release system in $target (Debian $(cat "$target/etc/debian_version"))"
  else
    [ ! -e "$target.new" ] || remove_system "$target.new"
    make_system "$target.new"
    rmdir "$target" 2>/dev/null || true
    mv "$target.new" "$target"
  fi
else
  target=${target:-$(mktemp -d /var/tmp/vexel-fresh-debian.XXXXXX)}
  mkdir -p "$target"
  if [ -n "$(ls -A "$target")" ]; then
    echo "fresh-debian-check.sh: $target is not empty: name an empty or new folder, or keep a system" \
      "between runs with --keep DIR" >&2
    exit 1
  fi
  target=$(cd "$target" && pwd)
  make_system "$target"
fi

cp /etc/resolv.conf "$target/etc/resolv.conf"
rm -rf "$target/root/vexel"
mkdir -p "$target/root/vexel"
tar -C "$target/root/vexel" -xf "$tree"
mounted_in=$target
mount -t proc proc "$target/proc"
# A copy of /dev whose unmounting does not reach the machine's own (made a
# slave in the same call).
mount --rbind --make-rslave /dev "$target/dev"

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
    /bin/bash -c "cd /root/vexel && $command" </dev/null
  rc=$?
  set -e
  seconds=$(( $(date +%s) - start ))
  [ "$rc" -eq 0 ] || status=1
  results+=("$(printf '%-28s %s (exit %d) in %s' "$command" \
    "$([ "$rc" -eq 0 ] && echo passed || echo FAILED)" "$rc" "$(duration "$seconds")")")
}
if [ "$suites" = release ]; then
  run_in_target "bash scripts/test.sh release"
else
  run_in_target "bash scripts/tour.sh"
  run_in_target "bash scripts/test.sh"
fi

echo
echo "== on minimal Debian $(cat "$target/etc/debian_version") ($release) in $target:" \
  "$([ "$status" -eq 0 ] && echo passed || echo FAILED)"
printf '%s\n' "${results[@]}"
exit "$status"
