#!/usr/bin/env bash
# scripts/run.sh stops at once, with one line that says why, where the
# programs would have no display to show their windows on; with a display it
# sets up and starts the launcher. Run on a copy whose set-up and launcher
# only say that they ran.
#
#   run_without_display_test.sh SOURCE_DIR
set -euo pipefail
source="$1"
copy="$(mktemp -d)"
trap 'rm -rf "$copy"' EXIT
mkdir -p "$copy/scripts" "$copy/build/bin"
cp "$source/scripts/run.sh" "$copy/scripts/"
printf '#!/bin/sh\necho set-up\n' > "$copy/scripts/setup.sh"
printf '#!/bin/sh\necho launcher "$@"\n' > "$copy/build/bin/Zel8_Menu"
chmod +x "$copy/build/bin/Zel8_Menu"
failures=0

# display | wayland display | QT_QPA_PLATFORM | starts
cases=(
  "|||no"
  "||xcb|no"
  "||wayland;xcb|no"
  ":99|||yes"
  "|wayland-0||yes"
  ":99||xcb|yes"
  "||offscreen|yes"
)
for c in "${cases[@]}"; do
  IFS='|' read -r display wayland platform starts <<< "$c"
  vars=(-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
  [ -n "$display" ] && vars+=("DISPLAY=$display")
  [ -n "$wayland" ] && vars+=("WAYLAND_DISPLAY=$wayland")
  [ -n "$platform" ] && vars+=("QT_QPA_PLATFORM=$platform")
  status=0
  env "${vars[@]}" bash "$copy/scripts/run.sh" file.Z8JK > "$copy/out" 2> "$copy/err" < /dev/null || status=$?
  if [ "$starts" = yes ]; then
    if [ "$status" -ne 0 ] || [ "$(cat "$copy/out")" != "$(printf 'set-up\nlauncher file.Z8JK')" ]; then
      echo "FAIL: [$c] did not set up and start the launcher (status $status): $(cat "$copy/out" "$copy/err")"
      failures=$((failures + 1))
    fi
  else
    if [ "$status" -eq 0 ] || [ -s "$copy/out" ] || [ "$(wc -l < "$copy/err")" -ne 1 ] ||
       ! grep -q "graphical session.*xvfb-run" "$copy/err"; then
      echo "FAIL: [$c] went on or did not say why it stopped (status $status): $(cat "$copy/out" "$copy/err")"
      failures=$((failures + 1))
    fi
  fi
done
if [ "$failures" -gt 0 ]; then
  echo "$failures failures"
  exit 1
fi
echo "run.sh without a display: ${#cases[@]} cases"
