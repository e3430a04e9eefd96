#!/usr/bin/env bash
# The main job on a fresh Debian 12 machine: install, build, take the tour.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh build
PYTHONPATH=build/python /usr/bin/python3 examples/tour.py
