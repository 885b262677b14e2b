# Measures the legs of scripts/test: each step's wall time, a table of them at the end, and the
# slowest tests of each leg as ctest reported them. Source it; do not run it.

TIMING_ROWS=()
TIMING_LOGS=()
TIMING_T0=$EPOCHREALTIME

# timed LEG STEP COMMAND...: runs COMMAND and keeps how long it took as LEG's STEP.
timed() {
  local leg=$1 step=$2; shift 2
  local t0=$EPOCHREALTIME
  "$@"
  TIMING_ROWS+=("$leg|$step|$(elapsed_since "$t0")")
}

elapsed_since() { awk -v a="$1" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.0f", b - a }'; }

# timed_ctest LEG LOG ctest-arguments...: runs ctest, its output also kept in LOG for the list of
# the slowest tests.
timed_ctest() {
  local leg=$1 log=$2; shift 2
  TIMING_LOGS+=("$leg|$log")
  timed "$leg" test output_kept_in "$log" "$@"
}

# output_kept_in LOG COMMAND...: COMMAND's output shown and kept in LOG; fails when COMMAND does.
output_kept_in() {
  local log=$1; shift
  "$@" 2>&1 | tee "$log"
  return "${PIPESTATUS[0]}"
}

minutes() { awk -v s="$1" 'BEGIN { printf "%d:%02d", s / 60, s % 60 }'; }

# The table of every leg's steps, the whole run, and each leg's 20 slowest tests.
print_timing() {
  local leg step secs
  echo
  echo "== times (m:ss)"
  printf '%-12s %-10s %8s\n' leg step time
  for row in "${TIMING_ROWS[@]}"; do
    IFS='|' read -r leg step secs <<<"$row"
    printf '%-12s %-10s %8s\n' "$leg" "$step" "$(minutes "$secs")"
  done
  printf '%-12s %-10s %8s\n' whole "" "$(minutes "$(elapsed_since "$TIMING_T0")")"
  for entry in "${TIMING_LOGS[@]}"; do
    IFS='|' read -r leg log <<<"$entry"
    [ -f "$log" ] || continue
    echo
    echo "== the 20 slowest tests of leg '$leg' (seconds)"
    sed -nE 's/^.*Test +#[0-9]+: ([^ ]+) \.+[^0-9]*([0-9.]+) sec$/\2 \1/p' "$log" | sort -rn | head -20
  done
}
