#!/usr/bin/env bash
# Sets up, builds and starts the suite.
set -euo pipefail
cd "$(dirname "$0")/.."
# The programs are windows: without a display to show them on, Qt would
# abort after the whole set-up. QT_QPA_PLATFORM may name a way to show them
# that needs none (a frame buffer).
case "${QT_QPA_PLATFORM:-}" in
  "" | xcb* | wayland*)
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
      echo "The suite needs a graphical session (neither DISPLAY nor WAYLAND_DISPLAY is set); without one, run it under Xvfb (package xvfb): xvfb-run -a bash scripts/run.sh" >&2
      exit 1
    fi
    ;;
esac
bash scripts/setup.sh
exec build/bin/Zel8_Menu "$@"
