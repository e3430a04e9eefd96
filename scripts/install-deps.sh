#!/usr/bin/env bash
# Installs what is missing on Debian 12, with apt-get. Run as root.
#   scripts/install-deps.sh        what building the module needs
#   scripts/install-deps.sh test   that, plus what the tests and benchmarks need
set -euo pipefail

# Building the libraries and the module.
packages=(
  g++
  cmake
  make
  ccache
  python3
  python3-dev
  libboost-python1.74-dev
  libeigen3-dev
)
# The test suites (GoogleTest, pytest) and the benchmarks (numpy).
test_packages=(
  libgtest-dev
  python3-pytest
  python3-numpy
)
if [ "${1:-}" = "test" ]; then
  packages+=("${test_packages[@]}")
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
