#!/usr/bin/env bash
# Sets up, builds and starts the suite.
set -euo pipefail
cd "$(dirname "$0")/.."
# The programs are windows: without a display to show them on, or with one
# named that nobody serves (a closed session, a stopped Xvfb), Qt would
# abort after the whole set-up. QT_QPA_PLATFORM may name a way to show them
# that needs none (a frame buffer).
case "${QT_QPA_PLATFORM:-}" in
  "" | xcb* | wayland*)
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
      echo "The suite needs a graphical session (neither DISPLAY nor WAYLAND_DISPLAY is set); without one, run it under Xvfb (package xvfb): xvfb-run -a bash scripts/run.sh" >&2
      exit 1
    fi
    case "${QT_QPA_PLATFORM:-}" in
      wayland*) kind=wayland name="${WAYLAND_DISPLAY:-}" ;;
      xcb*) kind=x11 name="${DISPLAY:-}" ;;
      *) if [ -n "${DISPLAY:-}" ]; then kind=x11 name="$DISPLAY"; else kind=wayland name="${WAYLAND_DISPLAY:-}"; fi ;;
    esac
    if ! perl scripts/display_answers.pl "$kind" "$name"; then
      variable=DISPLAY
      [ "$kind" = wayland ] && variable=WAYLAND_DISPLAY
      echo "The display $variable=$name does not answer: nothing serves it. Run the suite in a graphical session, or under Xvfb (package xvfb): xvfb-run -a bash scripts/run.sh" >&2
      exit 1
    fi
    ;;
esac
bash scripts/setup.sh
exec build/bin/Zel8_Menu "$@"
