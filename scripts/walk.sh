#!/usr/bin/env bash
# Walks the calculators' windows: seeded random paths of real clicks and
# keys through each window, every dialog answered, the programs' promises
# checked after every step (walk/walk_engine.h says which). Offscreen, in a
# scratch copy of the program folder with a scratch HOME.
#
#   bash scripts/walk.sh [--build DIR] --program NAME|all [--seed N[,N…]]
#                        [--steps K | --minutes M] [--out DIR]
#   bash scripts/walk.sh [--build DIR] --replay FILE
#
# A broken promise is printed with the seed, the widgets that differ and the
# path cut to the shortest replay that still breaks it, written to DIR
# (default: the current folder) as walk_<program>_<seed>.replay. The last
# line says how many steps were walked and how many checks made; the exit
# status is 1 when a promise broke. DIR defaults to build/; the walk is
# built there first when it is missing or older than its sources.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build
args=()
while [ $# -gt 0 ]; do
  case "$1" in
    --build) build="$2"; shift ;;
    -h|--help) sed -n '2,17p' "$0"; exit 0 ;;
    *) args+=("$1") ;;
  esac
  shift
done
if [ ! -f "$build/build.ninja" ]; then
  echo "walk.sh: $build is no build folder (bash scripts/setup.sh makes build/)" >&2
  exit 2
fi
cmake --build "$build" --target zel_walk_tool > /dev/null
export QT_QPA_PLATFORM=offscreen
exec "$build/tests/zel_walk" "${args[@]}"
