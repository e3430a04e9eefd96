#!/usr/bin/env bash
# Configures and builds one build tree: scripts/build.sh DIR [cmake options...]
#
# Parallel jobs: one per core, but no more than the available memory holds.
# The heaviest compiles (vectorize/BasicTypes.cpp and the registration files)
# peak at 1.0 GB in the release build and 2.4 GB under the sanitizers; the
# per-job figures below leave room above that as the class families grow.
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
[ "$sanitize" = yes ] && per_job_mb=3072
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
# the time macros may be left out of its key.
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1 CCACHE_SLOPPINESS=pch_defines,time_macros
cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
echo "build.sh: $dir with $jobs parallel jobs ($basis)"
cmake --build "$dir" -j"$jobs"
