#!/usr/bin/env bash
# scripts/run.sh stops at once, with one line that says why, where the
# programs would have no display to show their windows on, none named or one
# named that nothing serves; with a display that answers it sets up and
# starts the launcher. Run on a copy whose set-up and launcher only say that
# they ran, against stand-in displays: sockets that take connections, as an
# X server listens on Linux and as a Wayland compositor does.
#
#   run_without_display_test.sh SOURCE_DIR
set -euo pipefail
source="$1"
copy="$(mktemp -d)"
server=""
trap '[ -n "$server" ] && kill "$server"; rm -rf "$copy"' EXIT
mkdir -p "$copy/scripts" "$copy/build/bin"
cp "$source/scripts/run.sh" "$copy/scripts/"
cp "$source/scripts/display_answers.pl" "$copy/scripts/"
printf '#!/bin/sh\necho set-up\n' > "$copy/scripts/setup.sh"
printf '#!/bin/sh\necho launcher "$@"\n' > "$copy/build/bin/Zel8_Menu"
chmod +x "$copy/build/bin/Zel8_Menu"

# The stand-ins: an X display on the first free number from 150 (its
# abstract socket), the next number that nothing serves, a Wayland socket,
# and a socket file left behind by a compositor that has gone.
perl -MIO::Socket::UNIX -MSocket=SOCK_STREAM -e '
  my ($folder) = @ARGV;
  sub listen_on { IO::Socket::UNIX->new(Type => SOCK_STREAM, Local => $_[0], Listen => 5) }
  sub answers { IO::Socket::UNIX->new(Type => SOCK_STREAM, Peer => $_[0]) }
  my ($x, $n);
  for $n (150 .. 299) { last if $x = listen_on("\0/tmp/.X11-unix/X$n") and $ENV{N} = $n }
  my $free = $ENV{N} + 1;
  $free++ while answers("\0/tmp/.X11-unix/X$free") || -e "/tmp/.X11-unix/X$free";
  my $wayland = listen_on("$folder/wayland-0") or die;
  close(listen_on("$folder/gone-0") or die);
  open(my $out, ">", "$folder/displays.tmp") or die;
  print $out "$ENV{N} $free\n";
  close $out;
  rename("$folder/displays.tmp", "$folder/displays");
  sleep 300;
' "$copy" &
server=$!
for _ in $(seq 100); do [ -s "$copy/displays" ] && break; sleep 0.05; done
read -r served unserved < "$copy/displays"
failures=0

# display | wayland display | QT_QPA_PLATFORM | starts (no: no display named;
# unanswered: one named that nothing serves)
cases=(
  "|||no"
  "||xcb|no"
  "||wayland;xcb|no"
  ":$served|||yes"
  ":$served.0|||yes"
  "unix:$served|||yes"
  "|$copy/wayland-0||yes"
  ":$served||xcb|yes"
  "||offscreen|yes"
  ":$unserved|||unanswered"
  ":$unserved||xcb|unanswered"
  "|$copy/gone-0||unanswered"
  "|$copy/wayland-0|xcb|no"
  ":$served|$copy/gone-0|wayland|unanswered"
  ":$served||wayland;xcb|yes"
  ":$unserved||offscreen|yes"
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
    why="graphical session (.*xvfb-run"
    [ "$starts" = unanswered ] && why="does not answer: nothing serves it.*xvfb-run"
    if [ "$status" -eq 0 ] || [ -s "$copy/out" ] || [ "$(wc -l < "$copy/err")" -ne 1 ] ||
       ! grep -q "$why" "$copy/err"; then
      echo "FAIL: [$c] went on or did not say why it stopped (status $status): $(cat "$copy/out" "$copy/err")"
      failures=$((failures + 1))
    fi
  fi
done
if [ "$failures" -gt 0 ]; then
  echo "$failures failures"
  exit 1
fi
echo "run.sh without a display that answers: ${#cases[@]} cases"
