#!/usr/bin/env bash
# Every test on a fresh Debian 12 machine: install, build, run the suite, then
# run the same suite again under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh test

# The C++ cases run in parallel, one ctest entry each; the Python suite is one
# entry whose own output (its progress and the pytest summary line) is shown.
run_suites() {
  ctest --test-dir "$1" --output-on-failure -j"$(nproc)" -LE python
  ctest --test-dir "$1" --output-on-failure -V -L python
}

bash scripts/build.sh build -DVEXEL_BUILD_TESTS=ON
run_suites build
bash scripts/build.sh build-sanitize -DVEXEL_BUILD_TESTS=ON -DVEXEL_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
run_suites build-sanitize
