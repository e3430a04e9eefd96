#!/usr/bin/env bash
# Configures and builds one build tree: scripts/build.sh DIR [cmake options...]
#
# Parallel jobs: one per core, but no more than the available memory holds.
# The heaviest compiles (the precompiled headers and the registration files)
# peak at 1.0 GB with GCC 12 and 1.2 GB with GCC 14, the largest link of the
# sanitizer build at 1.1 GB; the per-job figures below leave room above that
# as the class families grow. ccache storing a new precompiled header peaks
# higher, at 2.1 GB with ccache 4.11 (README.md), but there is one such job
# a target, not one a core.
# CMAKE_BUILD_PARALLEL_LEVEL, when set, is taken as it is.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$1; shift

per_job_mb=1536
sanitize=no
grep -qs '^VEXEL_SANITIZE:BOOL=ON$' "$dir/CMakeCache.txt" && sanitize=yes
for option in "$@"; do
  case "$option" in
    -DVEXEL_SANITIZE=ON | -DVEXEL_SANITIZE:BOOL=ON) sanitize=yes ;;
    -DVEXEL_SANITIZE=OFF | -DVEXEL_SANITIZE:BOOL=OFF) sanitize=no ;;
  esac
done
[ "$sanitize" = yes ] && per_job_mb=2048
available_mb=$(awk '/^MemAvailable:/ { print int($2 / 1024) }' /proc/meminfo)
jobs=$(( available_mb / per_job_mb ))
cores=$(nproc)
[ "$jobs" -gt "$cores" ] && jobs=$cores
[ "$jobs" -lt 1 ] && jobs=1
basis="$available_mb MB available, $per_job_mb MB a job, $cores cores"
if [ -n "${CMAKE_BUILD_PARALLEL_LEVEL:-}" ]; then
  basis="from CMAKE_BUILD_PARALLEL_LEVEL; $jobs would fit: $basis"
  jobs=$CMAKE_BUILD_PARALLEL_LEVEL
fi

# The compiler cache is shared by clones in other folders; it caches the
# files that use a precompiled header when told that the header's macros and
# the time macros may be left out of its key, and hashes that header (some
# 460 MB) once per build, not once per file, with its inode cache.
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1 CCACHE_SLOPPINESS=pch_defines,time_macros CCACHE_INODECACHE=true
source "$root/scripts/report.sh"
name=$(basename "$dir")
configure_log=$log_dir/$name-configure.log
build_log=$log_dir/$name-build.log
echo "build: $dir with $jobs parallel jobs ($basis)"
start=$(date +%s)
status=0
run_logged "$configure_log" "" cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=Release "$@" || status=$?
if [ "$status" -ne 0 ]; then
  echo "build: configuring $dir FAILED (exit $status)"
  show_failure "$configure_log"
  exit "$status"
fi

# Make's "[ NN%]" and the files compiled so far.
build_progress() {
  echo "$(percent_progress "$1"), $(grep -c 'Building CXX object' "$1") files compiled"
}
run_logged "$build_log" build_progress cmake --build "$dir" -j"$jobs" || status=$?
compiled=$(grep -c 'Building CXX object' "$build_log" || true)
warnings=$(grep -c 'warning:' "$build_log" || true)
if [ "$status" -ne 0 ]; then
  echo "build: $dir FAILED (exit $status) after $compiled files compiled, $warnings warnings"
  show_failure "$build_log"
  exit "$status"
fi
echo "build: $compiled files compiled, $warnings warnings, in $(duration $(( $(date +%s) - start )));" \
  "log: $(shown_path "$build_log")"
if [ "$warnings" -gt 0 ]; then
  echo "--- the warnings, cut to 200 characters (in full in the log) ---"
  # (sed reads all of its input: no writer before it dies of a closed pipe)
  grep 'warning:' "$build_log" | sort -u | sed -n 1,40p | cut -c 1-200
fi
