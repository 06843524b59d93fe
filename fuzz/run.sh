#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a set time on top of its seed corpus, and prints
# executions, time and crashes per target. Exits non-zero if any target crashed.
#   fuzz/run.sh BUILD_DIR SECONDS
# New inputs go to BUILD_DIR/fuzz-work/<target>; crashes to BUILD_DIR/fuzz-crashes/. A crash
# found once is kept as a test by copying its input into fuzz/corpus/<target>/.
set -uo pipefail
cd "$(dirname "$0")/.."

build=${1:?build folder}
seconds=${2:-60}
list="$build/fuzz-targets.txt"
[ -f "$list" ] || { echo "fuzz: no $list (is $build a fuzz build?)" >&2; exit 2; }

failed=0
mkdir -p "$build/fuzz-crashes"
while read -r name dict; do
  [ -n "$name" ] || continue
  corpus="fuzz/corpus/$name"
  work="$build/fuzz-work/$name"
  mkdir -p "$corpus" "$work"
  args=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
        -artifact_prefix="$build/fuzz-crashes/$name-")
  [ -n "${dict:-}" ] && args+=(-dict="fuzz/dict/$dict.dict")
  log="$build/fuzz-work/$name.log"
  "$build/fuzz/fuzz_$name" "${args[@]}" "$work" "$corpus" >"$log" 2>&1
  code=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  took=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
  # libFuzzer stops at the first crash, leak or hang, so a run has found one or none.
  if [ "$code" -ne 0 ]; then
    failed=1
    echo "fuzz $name: FAILED (exit $code) after ${runs:-?} runs; log $log"
    grep -m 5 -E "ERROR|fuzz check failed|SUMMARY|Test unit written" "$log" | sed 's/^/  /'
  else
    echo "fuzz $name: ${runs:-0} runs in $seconds s (${took:-0}/s), 0 crashes"
  fi
done <"$list"
exit $failed
