# shellcheck shell=bash
# Sourced by the scripts: phases with a banner, commands whose full output
# goes to a log file while a progress line is shown now and then, and the
# failure of a command shown from its log.
#
# The logs go to build/logs, or to the folder VEXEL_LOG_DIR names: the
# README's commands give each their own (build/logs/tour, build/logs/test),
# and the scripts they call inherit it.

report_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
log_dir=${VEXEL_LOG_DIR:-$report_root/build/logs}
mkdir -p "$log_dir"
# Seconds between two progress lines of a long command.
progress_every=60

# "3 min 07 s" for a number of seconds.
duration() {
  if [ "$1" -ge 60 ]; then
    printf '%d min %02d s' $(( $1 / 60 )) $(( $1 % 60 ))
  else
    printf '%d s' "$1"
  fi
}

# A phase banner: banner TEXT
banner() {
  echo
  echo "=== $* ($(date -u +%H:%M:%S) UTC)"
}

# The log path shown to the reader: relative to the project root when inside it.
shown_path() {
  case "$1" in
    "$report_root"/*) echo "${1#"$report_root"/}" ;;
    *) echo "$1" ;;
  esac
}

# run_logged LOG PROGRESS COMMAND...: runs COMMAND with all its output in LOG;
# every progress_every seconds prints "  ... " and what the function PROGRESS
# (given the log) prints, if anything. Returns COMMAND's status.
run_logged() {
  local log=$1 progress=$2 pid status=0 started=$SECONDS next=$progress_every line
  shift 2
  "$@" >"$log" 2>&1 &
  pid=$!
  while kill -0 "$pid" 2>/dev/null; do
    sleep 1
    if [ -n "$progress" ] && [ $(( SECONDS - started )) -ge "$next" ]; then
      next=$(( next + progress_every ))
      line=$("$progress" "$log" || true)
      [ -n "$line" ] && echo "  ... $(duration $(( SECONDS - started ))): $line"
    fi
  done
  wait "$pid" || status=$?
  return "$status"
}

# The last "[ NN%]" mark of make or pytest in a log.
percent_progress() {
  grep -o '\[ *[0-9]*%\]' "$1" | tail -n 1 | tr -d '[] '
}

# show_failure LOG: the errors of a failed command, from its log: all of a
# short log; else the compiler's errors with their context and the end of the
# log, or the end of the log.
show_failure() {
  local log=$1
  echo "--- from $(shown_path "$log") ---"
  if [ "$(wc -l <"$log")" -le 100 ]; then
    cat "$log"
  elif grep -q 'error:' "$log"; then
    grep -B 3 -A 12 -m 20 'error:' "$log"
    echo "--- the end of the log ---"
    tail -n 15 "$log"
  else
    tail -n 80 "$log"
  fi
  echo "--- full log: $(shown_path "$log") ---"
}
