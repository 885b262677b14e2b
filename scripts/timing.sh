# Measures the legs of scripts/test: each step's wall time, a table of them at the end, and the
# slowest tests of each leg as ctest reported them. Source it; do not run it.

TIMING_ROWS=()
TIMING_LOGS=()
TIMING_T0=$EPOCHREALTIME
TIMING_START=$(mktemp)  # older than every report this run writes

# timed LEG STEP COMMAND...: runs COMMAND and keeps how long it took as LEG's STEP.
timed() {
  local leg=$1 step=$2; shift 2
  local t0=$EPOCHREALTIME c0 status=0
  children_cpu; c0=$CHILDREN_CPU
  "$@" || status=$?
  children_cpu
  TIMING_ROWS+=("$leg|$step|$(elapsed_since "$t0")|$(awk -v a="$c0" -v b="$CHILDREN_CPU" 'BEGIN { printf "%.0f", b - a }')")
  return "$status"
}

# CHILDREN_CPU: seconds of CPU this script's finished child processes have used, user and system.
# `times` is asked in this shell: in a command substitution it would ask a new one, which has no
# children yet.
TIMING_TIMES=$(mktemp)
children_cpu() {
  times >"$TIMING_TIMES"
  CHILDREN_CPU=$(awk 'NR == 2 { split($1 " " $2, t, /[ms ]+/); printf "%.3f", t[1] * 60 + t[2] + t[3] * 60 + t[4] }' "$TIMING_TIMES")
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
  # The run's own outcome stands: nothing in the table may turn it (head closing a pipe early
  # makes sort fail with SIGPIPE).
  set +e +o pipefail
  local leg step secs cpu
  echo
  echo "== times (m:ss)"
  # cpu: how many of the cores the step kept busy on average.
  printf '%-12s %-10s %8s %5s\n' leg step time cpu
  for row in "${TIMING_ROWS[@]}"; do
    IFS='|' read -r leg step secs cpu <<<"$row"
    printf '%-12s %-10s %8s %5s\n' "$leg" "$step" "$(minutes "$secs")" \
      "$(awk -v c="$cpu" -v s="$secs" 'BEGIN { printf "%.1f", (s > 0 ? c / s : 0) }')"
  done
  printf '%-12s %-10s %8s\n' whole "" "$(minutes "$(elapsed_since "$TIMING_T0")")"
  for entry in "${TIMING_LOGS[@]}"; do
    IFS='|' read -r leg log <<<"$entry"
    [ -f "$log" ] || continue
    echo
    echo "== the 20 slowest tests of leg '$leg' (seconds)"
    # "  12/345 Test  #12: Suite.Case  # GetParam() = ... .....   Passed    0.52 sec"
    sed -nE 's/^ *[0-9]+\/[0-9]+ +Test +#[0-9]+: ([^ ]+).* +([0-9.]+) sec$/\2 \1/p' "$log" | sort -rn | head -20
    # Suites run whole leave their cases' times in GoogleTest's XML reports.
    local reports
    reports=$(find "$(dirname "$log")" -path '*/test-results/*.xml' -newer "$TIMING_START" 2>/dev/null || true)
    [ -n "$reports" ] || continue
    echo
    echo "== the 20 slowest test cases of leg '$leg', inside suites run whole (seconds)"
    # <testcase name="Case" ... time="0.004" ... classname="Suite" />
    # shellcheck disable=SC2086
    sed -nE '/<testcase /{s/.* name="([^"]*)".* time="([^"]*)".* classname="([^"]*)".*/\2 \3.\1/p}' $reports |
      sort -rn | head -20
  done
}
