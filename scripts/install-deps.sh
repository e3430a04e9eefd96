#!/usr/bin/env bash
# Installs what is missing on Debian 12 or 13, with apt-get. Run as root.
#   scripts/install-deps.sh        what building the module needs
#   scripts/install-deps.sh test   that, plus what the tests and benchmarks need
# The package names are Debian's unversioned ones, which name each release's
# own versions (Boost.Python 1.74 on Debian 12, 1.83 on Debian 13).
set -euo pipefail
if [ $# -gt 1 ] || { [ $# -eq 1 ] && [ "$1" != test ]; }; then
  echo "usage: bash scripts/install-deps.sh [test]" >&2
  exit 2
fi

# The last step apt-get reported.
apt_progress() {
  grep -E '^(Get:|Unpacking|Setting up)' "$1" | tail -n 1 | cut -c 1-100
}

# Building the libraries and the module.
packages=(
  g++
  cmake
  make
  ccache
  python3
  python3-dev
  libboost-python-dev
  libeigen3-dev
)
# The test suites (GoogleTest, pytest), the benchmarks (numpy), and two
# other Boost.Python modules that tests (and a benchmark) load beside ours.
test_packages=(
  libgtest-dev
  python3-pytest
  python3-numpy
  python3-minieigen
  python3-libtorrent
)
if [ "${1:-}" = "test" ]; then
  packages+=("${test_packages[@]}")
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  echo "deps: all ${#packages[@]} packages present"
  exit 0
fi

# apt-get's own output goes to the log; what it installed is summarised.
source "$(dirname "$0")/report.sh"
log=$log_dir/install-deps.log
echo "deps: installing ${#missing[@]} of ${#packages[@]} packages with apt-get: ${missing[*]}"
start=$(date +%s)
install() {
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q && apt-get install -y -q --no-install-recommends "$@"
}
status=0
run_logged "$log" apt_progress install "${missing[@]}" || status=$?
if [ "$status" -ne 0 ]; then
  echo "deps: apt-get FAILED (exit $status)"
  show_failure "$log"
  exit "$status"
fi
echo "deps: installed in $(duration $(( $(date +%s) - start ))): $(grep -c '^Setting up ' "$log")" \
  "packages set up, with what those need; log: $(shown_path "$log")"
