#!/usr/bin/env bash
# Every test on a fresh Debian 12 or 13 machine: install, build, run the
# suite, then run the same suite again under AddressSanitizer and
# UndefinedBehaviorSanitizer.
#
#   bash scripts/test.sh           all of it
#   bash scripts/test.sh release   the release build and its suites only
#
# Each phase prints a banner and its results; the full output of every step
# is in the log its summary names (build/logs/test/). A failure is shown from
# its log, and the command exits non-zero. The closing summary, each
# runner's own summary line under a line naming the build and the run, is
# also written to build/logs/test/summary.txt.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -gt 1 ] || { [ $# -eq 1 ] && [ "$1" != release ]; }; then
  echo "usage: bash scripts/test.sh [release]" >&2
  exit 2
fi
builds=${1:-all}
export VEXEL_LOG_DIR=$PWD/build/logs/test
source scripts/report.sh
start=$(date +%s)
summary=()
rm -f "$log_dir/summary.txt"

# finish STATUS: the closing summary of every phase run, and the exit.
finish() {
  banner "test.sh: $([ "$1" -eq 0 ] && echo "passed" || echo "FAILED") in $(duration $(( $(date +%s) - start )))"
  printf '%s\n' "${summary[@]}" | tee "$log_dir/summary.txt"
  exit "$1"
}

# The tests ctest has finished in a log, and those it has started and not
# finished, the earliest first: "123/1623 tests done; running: NAME, NAME,
# NAME and 9 more".
ctest_progress() {
  awk '
    match($0, /^ *Start +[0-9]+: /) {
      number = $2; sub(/:$/, "", number); name[number] = $3; order[++started] = number; running[number] = 1
    }
    match($0, /^ *[0-9]+\/[0-9]+ Test +#[0-9]+: /) {
      finished = $1; number = $0; sub(/^[^#]*#/, "", number); sub(/:.*$/, "", number); delete running[number]
    }
    END {
      line = (finished == "" ? "0" : finished) " tests done"
      shown = 0; more = 0
      for (i = 1; i <= started; i++) {
        if (!(order[i] in running)) continue
        if (shown < 3) line = line (shown++ ? ", " : "; running: ") name[order[i]]
        else more++
      }
      if (more) line = line " and " more " more"
      print line
    }' "$1"
}

# The tests ctest has started in a log, a line each: "NUMBER NAME", in the
# order of their numbers.
ctest_runs() {
  grep -oE '^ *Start +[0-9]+: [^ ]+' "$1" | sed -E 's/^ *Start +//; s/:/ /' | sort -n
}

# The lines of test NUMBER in a log of ctest -V, without their "NUMBER: ".
run_lines() {
  grep -E "^$2: " "$1" | sed -E "s/^$2: //"
}

# pytest's closing summary line in a log of run NUMBER's lines, if any.
pytest_summary() {
  run_lines "$1" "$2" | grep -E '^=* ?([0-9]+ (passed|failed|skipped|errors?|deselected|xfailed|xpassed|warnings?),? ?)+.* in [0-9.]+s' |
    tail -n 1 | sed -E 's/^=+ //; s/ =+$//'
}

# The skips of run NUMBER in a log, from pytest's "SKIPPED [N] FILE:LINE:
# REASON" lines: a line per reason, with the cases it skipped in all and the
# names of the files that skipped them, the most first.
pytest_skips() {
  run_lines "$1" "$2" | sed -nE 's/^SKIPPED \[([0-9]+)\] ([^ ]*\/)?([^ /]+):[0-9]+: (.*)$/\1\t\3\t\4/p' |
    awk -F '\t' '{
        if (!($3 in count)) order[++reasons] = $3
        count[$3] += $1
        if (!(($3, $2) in seen)) { seen[$3, $2] = 1; files[$3] = files[$3] (files[$3] == "" ? "" : ", ") $2 }
      }
      END { for (i = 1; i <= reasons; i++) printf "%d\t%s (%s)\n", count[order[i]], order[i], files[order[i]] }' |
    sort -t "$(printf '\t')" -k 1,1nr -s | awk -F '\t' '{ printf "  %6d skipped: %s\n", $1, substr($2, 1, 160) }'
}

# Each pytest run ctest has started, with its last "[ NN%]", as
# "pytest 40%; pytest-one-thread 35%".
pytest_progress() {
  local number name runs=()
  while read -r number name; do
    runs+=("$name $(run_lines "$1" "$number" | grep -o '\[ *[0-9]*%\]' | tail -n 1 | tr -d '[] ')")
  done < <(ctest_runs "$1")
  local IFS=';'
  echo "${runs[*]}" | sed 's/;/; /g'
}

# ctest's closing lines in a log: from its "tests passed" line on.
ctest_summary() {
  sed -n '/tests passed, .* failed out of/,$p' "$1" | grep -v '^$'
}

# The C++ cases run in parallel, one ctest entry each.
run_cpp() {
  local dir=$1 log=$log_dir/$(basename "$1")-ctest-cpp.log status=0
  banner "C++ tests ($dir): ctest -LE python"
  run_logged "$log" ctest_progress \
    ctest --test-dir "$dir" --output-on-failure -j"$(nproc)" -LE python || status=$?
  if [ "$status" -ne 0 ]; then
    # The output of the failing tests: every line before the summary but
    # those of passed tests.
    echo "--- the failing tests, from $(shown_path "$log") ---"
    sed '/tests passed, .* failed out of/,$d' "$log" |
      grep -vE '^ *([0-9]+/[0-9]+ Test +#[0-9]+: .* Passed|Start +[0-9]+: )' | cat -s
  fi
  ctest_summary "$log"
  echo "log: $(shown_path "$log")"
  summary+=("$dir, C++ tests:" "$(grep -m 1 'tests passed, ' "$log" || echo "no ctest summary line (exit $status)")")
  return "$status"
}

# The Python suite: two ctest entries (the default worker pool, one thread)
# that each run pytest over tests/python, side by side.
run_python() {
  local dir=$1 log=$log_dir/$(basename "$1")-pytest.log status=0 number name line
  banner "Python tests ($dir): ctest -L python (pytest, and pytest with one thread, side by side)"
  run_logged "$log" pytest_progress ctest --test-dir "$dir" --output-on-failure -V -j2 -L python || status=$?
  if [ "$status" -ne 0 ]; then
    # pytest's report of its failures, each run's under its name, and the
    # end of each run that ended early (a crash, a sanitizer's report).
    echo "--- from $(shown_path "$log") ---"
    awk '
      /^ *Start +[0-9]+: / { n = $0; sub(/^ *Start +/, "", n); split(n, p, ": "); name[p[1]] = p[2] }
      match($0, /^[0-9]+: /) {
        num = substr($0, 1, RLENGTH - 2); text = substr($0, RLENGTH + 1)
        if (text ~ /^=+ (FAILURES|ERRORS) =+$/) { inside[num] = 1; print "--- the failures of " name[num] " ---" }
        if (inside[num] && text !~ /^SKIPPED \[/) print text
        if (text ~ /^[0-9]+ (passed|failed|error|errors|skipped)[ ,].* in [0-9.]+s/) inside[num] = 0
      }' "$log"
    while read -r number name; do
      if [ -z "$(pytest_summary "$log" "$number")" ]; then
        echo "--- the end of $name, which ended early ---"
        run_lines "$log" "$number" | tail -n 60
      fi
    done < <(ctest_runs "$log")
    [ -n "$(ctest_runs "$log")" ] || tail -n 80 "$log"
  fi
  # pytest's own summary line of each run, with the run's name, and what the
  # run skipped (once for runs that skipped the same).
  local skips first_skips="" first_name=""
  while read -r number name; do
    line=$(pytest_summary "$log" "$number")
    echo "${line:-no pytest summary line} ($name)"
    skips=$(pytest_skips "$log" "$number")
    if [ -n "$first_name" ] && [ "$skips" = "$first_skips" ]; then
      [ -z "$skips" ] || echo "  (skipped as $first_name)"
    else
      [ -z "$skips" ] || echo "$skips"
    fi
    [ -n "$first_name" ] || { first_name=$name; first_skips=$skips; }
    summary+=("$dir, $name:" "${line:-no pytest summary line}")
  done < <(ctest_runs "$log")
  ctest_summary "$log"
  echo "log: $(shown_path "$log")"
  return "$status"
}

# build DIR OPTIONS...: one build tree and both suites on it; stops the run
# when the build or either suite fails.
build_and_test() {
  local dir=$1 status=0 build_log=$log_dir/$(basename "$1")-build.log
  banner "build $dir: scripts/build.sh $*"
  if ! bash scripts/build.sh "$@"; then
    summary+=("$dir: build FAILED (the log is named above)")
    finish 1
  fi
  summary+=("$dir: $(grep -c 'Building CXX object' "$build_log" || true) files compiled, $(
    grep -c 'warning:' "$build_log" || true) warnings; log: $(shown_path "$build_log")")
  run_cpp "$dir" || status=1
  run_python "$dir" || status=1
  [ "$status" -eq 0 ] || finish 1
}

banner "deps: scripts/install-deps.sh test"
bash scripts/install-deps.sh test || {
  summary+=("deps: installing packages FAILED; log: $(shown_path "$log_dir/install-deps.log")"); finish 1; }

build_and_test build -DVEXEL_BUILD_TESTS=ON
[ "$builds" = release ] || build_and_test build-sanitize -DVEXEL_BUILD_TESTS=ON -DVEXEL_SANITIZE=ON
finish 0
