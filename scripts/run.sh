#!/usr/bin/env bash
# Sets up, builds and starts the suite.
set -euo pipefail
cd "$(dirname "$0")/.."
# The programs are windows: without a display that they can show them on
# (none named, one that nothing serves, an X server that refuses this user,
# a Wayland session without XWayland) Qt would abort them after the whole
# set-up. Checked first, the way Qt will look for one with the arguments the
# launcher gets; the check says why not.
perl scripts/display_answers.pl "$@" || exit 1
bash scripts/setup.sh
exec build/bin/Zel8_Menu "$@"
