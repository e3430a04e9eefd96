#!/usr/bin/env bash
# The main job on a fresh Debian 12 or 13 machine: install, build, take the
# tour. Only the libraries and the module are built; the tests are the test
# command's.
#
# Each phase prints a banner and its results; the full output of the install
# and the build is in the log their summaries name (build/logs/tour/).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -ne 0 ]; then
  echo "usage: bash scripts/tour.sh" >&2
  exit 2
fi
export VEXEL_LOG_DIR=$PWD/build/logs/tour
source scripts/report.sh
start=$(date +%s)

banner "deps: scripts/install-deps.sh"
bash scripts/install-deps.sh

banner "build build: scripts/build.sh build -DVEXEL_BUILD_TESTS=OFF"
bash scripts/build.sh build -DVEXEL_BUILD_TESTS=OFF

banner "tour: examples/tour.py"
status=0
PYTHONPATH=build/python /usr/bin/python3 examples/tour.py || status=$?

banner "tour.sh: $([ "$status" -eq 0 ] && echo "done" || echo "FAILED (the tour exited $status)") in $(
  duration $(( $(date +%s) - start )))"
exit "$status"
