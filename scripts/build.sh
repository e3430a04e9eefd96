#!/usr/bin/env bash
# Configures and builds one build tree: scripts/build.sh DIR [cmake options...]
#
# Parallel jobs: one per core, but no more than the available memory holds.
# A compile of one of the heavier registration files peaks near 1.1 GB in
# the release build and 2.6 GB under the sanitizers; the divisors leave room
# above that for the families still to come. CMAKE_BUILD_PARALLEL_LEVEL, when
# set, is taken as it is.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$1; shift

per_job_mb=1536
for option in "$@"; do
  [ "$option" = "-DVEXEL_SANITIZE=ON" ] && per_job_mb=3072
done
available_mb=$(awk '/^MemAvailable:/ { print int($2 / 1024) }' /proc/meminfo)
jobs=$(( available_mb / per_job_mb ))
cores=$(nproc)
[ "$jobs" -gt "$cores" ] && jobs=$cores
[ "$jobs" -lt 1 ] && jobs=1
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$jobs}

# The compiler cache is shared by clones in other folders.
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
echo "build.sh: $dir with $jobs parallel jobs (${available_mb} MB available, $cores cores)"
cmake --build "$dir" -j"$jobs"
