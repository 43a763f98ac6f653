#!/usr/bin/env bash
# Builds the plain-C++ libraries, their tests, a few window tests and the
# fuzz targets with clang's sanitizers into build-fuzz/, then runs every fuzz
# target (or those named) for SECONDS each, a few side by side. Stops at the first finding and prints
# the path of its reproducer. See tests/fuzz/README.md.
#
#   bash scripts/fuzz.sh [--tests] [--jobs N] [SECONDS] [TARGET...]
#
#   --tests    first run the libraries' tests and those window tests under
#              the same sanitizers
#   --jobs N   targets run side by side (default 2)
#   SECONDS    per target (default 60); 0 builds (and tests) only
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/stage_timer.sh

tests=0
jobs=2
seconds=60
targets=()
while [ $# -gt 0 ]; do
  case "$1" in
    --tests) tests=1 ;;
    --jobs) jobs="$2"; shift ;;
    -h|--help) sed -n '2,12p' "$0"; exit 0 ;;
    *)
      if [[ "$1" =~ ^[0-9]+$ ]] && [ ${#targets[@]} -eq 0 ]; then seconds="$1"; else targets+=("${1%_fuzz}"); fi ;;
  esac
  shift
done

# clang and libFuzzer: the normal build does not need them.
bash scripts/install_missing.sh clang-14 libclang-rt-14-dev

build=build-fuzz
cmake -S . -B "$build" -G Ninja -DZEL_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++-14 \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
stage "sanitized build" cmake --build "$build"

if command -v llvm-symbolizer-14 > /dev/null; then
  export ASAN_SYMBOLIZER_PATH="$(command -v llvm-symbolizer-14)"
fi
export UBSAN_OPTIONS="print_stacktrace=1:${UBSAN_OPTIONS:-}"
export LSAN_OPTIONS="suppressions=$PWD/tests/fuzz/lsan.supp:${LSAN_OPTIONS:-}"

# A test that hangs fails, named, when its time is up; the sanitizers make
# the tests a few times slower than in the normal build.
if [ "$tests" -eq 1 ]; then
  stage "the plain-C++ libraries' tests and the marked window tests under ASan and UBSan" \
    ctest --test-dir "$build" -L 'plain|sanitized' --output-on-failure --timeout 600 -j "$(nproc)"
fi
[ "$seconds" -gt 0 ] || exit 0

if [ ${#targets[@]} -eq 0 ]; then
  for f in tests/fuzz/seeds/*/; do targets+=("$(basename "$f")"); done
fi
for t in "${targets[@]}"; do
  [ -x "$build/fuzz/${t}_fuzz" ] || { echo "no fuzz target $t" >&2; exit 2; }
done

# The readers' files go to a folder of this run; memory beats the disk.
scratch_parent=/dev/shm
[ -w "$scratch_parent" ] || scratch_parent="$PWD/$build"
scratch="$(mktemp -d "$scratch_parent/zel-fuzz.XXXXXX")"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2> /dev/null || true; done
  rm -rf "$scratch"
}
trap cleanup EXIT

# One target, run as the background job itself (so that it can be stopped):
# the seeds are read, new inputs go to build-fuzz/corpus/<target>,
# a finding to build-fuzz/findings/<target>/. Each input has 10 seconds and
# 2 GB; a reader that takes longer or more is a finding too.
run_target() {
  local t="$1"
  local corpus="$build/corpus/$t" findings="$build/findings/$t" log="$build/fuzz-logs/$t.log"
  mkdir -p "$corpus" "$findings" "$build/fuzz-logs" "$scratch/$t"
  TMPDIR="$scratch/$t" exec "$build/fuzz/${t}_fuzz" -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$findings/" \
    "$corpus" "tests/fuzz/seeds/$t" > "$log" 2>&1
}

report() {
  local t="$1" status="$2" log="$build/fuzz-logs/$1.log"
  if [ "$status" -eq 0 ]; then
    echo "$t: $(sed -n 's/^stat::number_of_executed_units: *//p' "$log") runs in ${seconds} s, no finding"
    return 0
  fi
  local artifact
  artifact="$(sed -n 's/.*Test unit written to \(.*\)$/\1/p' "$log" | tail -1)"
  echo "== FINDING in $t (log: $log)"
  grep -E "ERROR:|Assertion|fuzz check failed|runtime error|SUMMARY" "$log" | head -8 || true
  echo "reproducer: ${artifact:-none written, see the log}"
  [ -n "$artifact" ] && echo "replay: TMPDIR=/tmp $build/fuzz/${t}_fuzz $artifact"
  return 1
}

echo "== fuzzing ${#targets[@]} targets, ${seconds} s each, $jobs side by side"
declare -A target_of
status=0
next=0
while [ $next -lt ${#targets[@]} ] || [ ${#pids[@]} -gt 0 ]; do
  while [ $next -lt ${#targets[@]} ] && [ ${#pids[@]} -lt "$jobs" ]; do
    run_target "${targets[$next]}" &
    pids+=($!)
    target_of[$!]="${targets[$next]}"
    next=$((next + 1))
  done
  finished=""
  rc=0
  wait -n -p finished "${pids[@]}" || rc=$?
  remaining=()
  for pid in "${pids[@]}"; do [ "$pid" = "$finished" ] || remaining+=("$pid"); done
  pids=("${remaining[@]+"${remaining[@]}"}")
  if ! report "${target_of[$finished]}" "$rc"; then
    status=1
    break
  fi
done
exit $status
