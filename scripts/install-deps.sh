#!/usr/bin/env bash
# Installs what building and testing need on Debian 12, when it is missing.
# Run as root. Pass "test" to add the test tools.
set -euo pipefail

packages=(g++ cmake make ccache python3 python3-dev libboost-python1.74-dev libeigen3-dev)
if [ "${1:-}" = "test" ]; then
  packages+=(libgtest-dev python3-pytest)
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
