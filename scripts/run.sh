#!/usr/bin/env bash
# Sets up, builds and starts the suite.
set -euo pipefail
cd "$(dirname "$0")/.."
# The programs are windows: without a display to show them on, or with one
# named that nothing serves (a closed session, a stopped Xvfb), Qt would
# abort after the whole set-up. They show them on X unless told otherwise
# (Debian's Qt brings no Wayland plugin of its own); QT_QPA_PLATFORM may name
# a way to show them that needs no display (a frame buffer).
case "${QT_QPA_PLATFORM:-}" in
  "") if [ -n "${DISPLAY:-}" ] || [ -z "${WAYLAND_DISPLAY:-}" ]; then variable=DISPLAY; else variable=WAYLAND_DISPLAY; fi ;;
  xcb*) variable=DISPLAY ;;
  # "wayland;xcb" falls back on X.
  wayland*) if [ -n "${WAYLAND_DISPLAY:-}" ]; then variable=WAYLAND_DISPLAY; else variable=DISPLAY; fi ;;
  *) variable="" ;;
esac
if [ -n "$variable" ]; then
  name="${!variable:-}"
  if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "The suite needs a graphical session (neither DISPLAY nor WAYLAND_DISPLAY is set); without one, run it under Xvfb (package xvfb): xvfb-run -a bash scripts/run.sh" >&2
    exit 1
  fi
  if [ -z "$name" ]; then
    echo "The suite needs a graphical session ($variable is not set, which QT_QPA_PLATFORM=$QT_QPA_PLATFORM asks for); without one, run it under Xvfb (package xvfb): xvfb-run -a bash scripts/run.sh" >&2
    exit 1
  fi
  kind=x11
  [ "$variable" = WAYLAND_DISPLAY ] && kind=wayland
  if ! perl scripts/display_answers.pl "$kind" "$name"; then
    echo "The display $variable=$name does not answer: nothing serves it. Run the suite in a graphical session, or under Xvfb (package xvfb): xvfb-run -a bash scripts/run.sh" >&2
    exit 1
  fi
fi
bash scripts/setup.sh
exec build/bin/Zel8_Menu "$@"
