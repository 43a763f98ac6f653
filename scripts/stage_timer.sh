# Times the stages of the set-up, test and CI scripts, so that a change that
# slows the build or the tests shows in its own log. Sourced, not run:
#   source scripts/stage_timer.sh
#   stage "build" cmake --build build
# prints "== build" before and, after the stage, its wall time and the CPU
# time of everything it ran ("== build: 312 s wall, 590 s user + 41 s system").
stage() {
  local name="$1"
  shift
  echo "== $name"
  local TIMEFORMAT="== $name: %0R s wall, %0U s user + %0S s system"
  time "$@"
}
