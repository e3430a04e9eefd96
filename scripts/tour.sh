#!/usr/bin/env bash
# The main job on a fresh Debian 12 machine: install, build, take the tour.
# Only the libraries and the module are built; the tests are the test command's.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh build -DVEXEL_BUILD_TESTS=OFF
PYTHONPATH=build/python /usr/bin/python3 examples/tour.py
