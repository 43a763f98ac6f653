#!/usr/bin/env bash
# Sets up, builds and runs every test. Windows are tested offscreen.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/stage_timer.sh
bash scripts/setup.sh
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
cd build
# A test that hangs fails, named, when its time is up, rather than stall the
# run: 300 s unless the test sets a longer time of its own (the runs under
# memcheck). The slowest test takes well under a minute on a quiet machine.
test_seconds=300
# Benchmarks run once so that they keep working; their timings are not judged.
benchmarks() {
  for b in tests/*_benchmark; do
    [ -x "$b" ] || continue
    echo "== $b"
    timeout "$test_seconds" "$b" --benchmark_min_time=0.01
  done
}
stage "benchmarks" benchmarks
stage "tests" ctest --output-on-failure --timeout "$test_seconds" -j "$(nproc)"
