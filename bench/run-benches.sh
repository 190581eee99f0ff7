#!/usr/bin/env bash
# Runs every benchmark program of a build and prints their figures; not part of the tests.
# Usage: bench/run-benches.sh [BUILD_DIR]   (default: build/native)
# Needs Xvfb for the window benchmarks. The fixtures go to $BENCH_TMPDIR (default /tmp) and
# are removed afterwards. Ends with status 1 when a target is missed, 2 on an error.
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build/native}"
status=0
for bench in bench_startup bench_memory bench_scan bench_status bench_deploy bench_kit_check bench_frame_gap; do
  echo "#### $bench"
  "$build/bench/$bench"
  result=$?
  (( result > status )) && status=$result
  echo
done
exit "$status"
