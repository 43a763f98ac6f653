#!/usr/bin/env bash
# scripts/run.sh stops at once, with one line that says why, where Qt would
# find no display to show the programs' windows on: none named, one that
# nothing serves, an X server that refuses this user, a Wayland session
# without X where Qt has no Wayland plugin, a platform that Qt has no plugin
# for or that aborts the launcher; where Qt finds one it sets up and starts
# the launcher. It reads the platform and the display as Qt does, from the
# arguments it hands the launcher too. Run on a copy whose set-up and
# launcher only say that they ran, against stand-in servers that answer the
# start of the protocols as real ones do: X displays that complete the
# connection set-up for any client or only for one that brings their cookie,
# one that takes the connection and closes it, a Wayland compositor that
# answers a round trip. Then beside the launcher itself, on an X server of
# Xvfb that listens on TCP too and wants its cookie: where the check lets
# run.sh go on, the launcher starts, and where it stops run.sh, the
# launcher aborts.
#
#   run_without_display_test.sh SOURCE_DIR LAUNCHER
set -euo pipefail
source="$1"
launcher="$2"
copy="$(mktemp -d)"
server=""
xvfb=""
first=""
trap 'for p in $first $xvfb $server; do kill "$p" 2> /dev/null || true; done; rm -rf "$copy"' EXIT
mkdir -p "$copy/scripts" "$copy/build/bin" "$copy/home" "$copy/plugins/platforms"
cp "$source/scripts/run.sh" "$copy/scripts/"
cp "$source/scripts/display_answers.pl" "$copy/scripts/"
printf '#!/bin/sh\necho set-up\n' > "$copy/scripts/setup.sh"
printf '#!/bin/sh\necho launcher "$@"\n' > "$copy/build/bin/Zel8_Menu"
chmod +x "$copy/build/bin/Zel8_Menu"
# Qt's Wayland plugin, where a case puts it on QT_PLUGIN_PATH.
touch "$copy/plugins/platforms/libqwayland-generic.so"

# The stand-ins, on the first three display numbers from 150 this run can
# hold: open to all, asking for the cookie that the authority file "cookie"
# holds, closing at once; the next such number, held and served by none; a
# Wayland compositor, and a socket file left behind by one that has gone.
# Also the authority files: the cookie, and a wrong one. A number is held as
# an X server holds its own, so that no other run of this test and no X
# server started meanwhile takes it: its lock file /tmp/.XN-lock, made only
# where none is, with this process's number in it (an X server leaves a
# number whose lock names a live process alone), and its abstract socket,
# bound. The held numbers are given back when the stand-ins end.
cat > "$copy/servers.pl" <<'PERL'
use strict;
use warnings;
use IO::Select;
use IO::Socket::UNIX;
use Socket qw(SOCK_STREAM);
use Fcntl qw(O_CREAT O_EXCL O_WRONLY);
use Sys::Hostname qw(hostname);
my ($folder) = @ARGV;
sub listen_on { IO::Socket::UNIX->new(Type => SOCK_STREAM, Local => $_[0], Listen => 5) }
sub take { my ($socket, $size) = @_; my $data = ''; read($socket, $data, $size); return $data }
my @locks;
$SIG{TERM} = $SIG{INT} = sub { exit 0 };
END { unlink @locks }
# Holds the display number `n` for this process: its lock file, made where
# none is, and its abstract socket, bound (listening when `listen`). The
# socket, or nothing where the number is another's.
sub hold {
  my ($n, $listen) = @_;
  my $lock = "/tmp/.X$n-lock";
  return undef if -e "/tmp/.X11-unix/X$n";
  sysopen(my $out, $lock, O_CREAT | O_EXCL | O_WRONLY, 0444) or return undef;
  push @locks, $lock;
  syswrite($out, sprintf("%10d\n", $$));
  close $out;
  my $socket = IO::Socket::UNIX->new(Type => SOCK_STREAM, Local => "\0/tmp/.X11-unix/X$n",
                                     $listen ? (Listen => 5) : ());
  return $socket if $socket;
  unlink pop @locks;
  return undef;
}
my $cookie = '0123456789abcdef';
my (%socket, @numbers, $unserved, $free);
for my $n (150 .. 299) {
  if (@numbers < 3) {
    my $x = hold($n, 1) or next;
    $socket{(qw(open cookie closes))[scalar @numbers]} = $x;
    push @numbers, $n;
  } else {
    # Bound but not listening: a client that connects is refused at once.
    $unserved = hold($n, 0) or next;
    $free = $n;
    last;
  }
}
die "no free display numbers from 150 to 299\n" unless defined $free;
my $wayland = listen_on("$folder/wayland-0") or die;
close(listen_on("$folder/gone-0") or die);
for (['cookie', $cookie], ['other-cookie', 'x' x 16]) {
  open(my $out, '>:raw', "$folder/$_->[0]") or die;
  print $out pack('n n/a* n/a* n/a* n/a*', 256, hostname(), $numbers[1], 'MIT-MAGIC-COOKIE-1', $_->[1]);
  close $out;
}
open(my $out, '>', "$folder/displays.tmp") or die;
print $out "@numbers $free\n";
close $out;
rename("$folder/displays.tmp", "$folder/displays");

my $listening = IO::Select->new(values(%socket), $wayland);
while (my @ready = $listening->can_read(300)) {
  for my $listener (@ready) {
    my $client = $listener->accept or next;
    my $kind = $listener == $wayland ? 'wayland' : (grep { $socket{$_} == $listener } keys %socket)[0];
    if ($kind eq 'wayland') {
      # wl_display.sync: its callback's "done".
      my ($object, $sizeAndCode, $callback) = unpack('V V V', take($client, 12));
      print $client pack('V V V', $callback, 12 << 16, 1) if $object == 1 && $sizeAndCode == 12 << 16;
    } elsif ($kind ne 'closes') {
      my ($order, $major, $minor, $nameLength, $dataLength) = unpack('a x v v v v', take($client, 12));
      my $name = substr(take($client, ($nameLength + 3) & ~3), 0, $nameLength);
      my $data = substr(take($client, ($dataLength + 3) & ~3), 0, $dataLength);
      if ($kind eq 'open' || ($name eq 'MIT-MAGIC-COOKIE-1' && $data eq $cookie)) {
        # The set-up as a server sends it: its vendor, no pixmap formats,
        # and its screens (two on the open display, one on the other), each
        # without depths.
        my $screens = $kind eq 'open' ? 2 : 1;
        my $vendor = 'stand-in';
        my $setup = pack('V V V V v v C C C C C C C C x4', 1, 0x200000, 0x1fffff, 256, length($vendor), 65535,
                         $screens, 0, 0, 0, 32, 32, 8, 255)
                  . $vendor . ("\0" x ((4 - length($vendor) % 4) % 4))
                  . pack('V V V V V v v v v v v V C C C C', 0x100 + 1, 0x20, 0xffffff, 0, 0, 640, 480, 169, 127,
                         1, 1, 0x21, 0, 0, 24, 0) x $screens;
        print $client pack('C x v v v', 1, 11, 0, length($setup) / 4) . $setup;
      } else {
        my $reason = $name eq '' ? 'Authorization required, but no authorization protocol specified'
                                 : 'Invalid MIT-MAGIC-COOKIE-1 key';
        my $padded = $reason . ("\0" x ((4 - length($reason) % 4) % 4));
        print $client pack('C C v v v', 0, length($reason), 11, 0, length($padded) / 4) . $padded;
      }
    }
    close $client;
  }
}
PERL
perl "$copy/servers.pl" "$copy" &
server=$!
# A busy machine may take a while to start them.
for _ in $(seq 600); do [ -s "$copy/displays" ] && break; sleep 0.05; done
read -r open cookie closes unserved < "$copy/displays"
# A home whose .Xauthority holds the cookie.
mkdir -p "$copy/cookie-home"
cp "$copy/cookie" "$copy/cookie-home/.Xauthority"
failures=0

# display | wayland display | QT_QPA_PLATFORM | XDG_SESSION_TYPE | more
# variables (space-separated; -NAME unsets NAME) | starts (yes, or the kind
# of line that says why not: none, unanswered, nameless, refused, screenless,
# x-less, plugin, plugin-less, device) | the arguments run.sh is given
W="$copy/wayland-0"
P="QT_PLUGIN_PATH=$copy/plugins"
cases=(
  "|||||none"
  "||xcb|||none"
  "||wayland;xcb|||none"
  ":$open|||||yes"
  ":$open.0|||||yes"
  "unix:$open|||||yes"
  ":$open||xcb|||yes"
  "||offscreen|||yes"
  ":$unserved|||||unanswered"
  ":$closes|||||unanswered"
  ":$unserved||offscreen|||yes"
  # The number is read as X reads it, leading zeros and all, and the screen
  # must be one that the server's set-up lists.
  ":0$open|||||yes"
  ":$open.1|||||yes"
  ":$open.2|||||screenless"
  ":$cookie.1||||XAUTHORITY=$copy/cookie|screenless"
  ":00$cookie.0||||XAUTHORITY=$copy/cookie|yes"
  ":0$unserved|||||unanswered"
  # The number as C's strtoul reads it: blanks and a sign before it; a
  # negative one names a socket that nothing serves, a negative screen
  # crashes the launcher, and a blank after the number leaves no name.
  ": $open|||||yes"
  ":+$open|||||yes"
  ":-$open|||||unanswered"
  ":$open.-1|||||screenless"
  ":$open |||||nameless"
  "unix/:$open|||||yes"
  "tcp/:$open|||||nameless"
  # A platform Qt has no plugin for ends the start as surely as no display,
  # and so do those that draw on a screen device of their own.
  ":$open||xbc|||plugin-less"
  ":$open||xcb |||plugin-less"
  ":$open||xcb ;xcb|||yes"
  ":$open||eglfs|||device"
  ":$open||linuxfb|||device"
  ":$open||minimalegl|||device"
  # Qt takes the first platform it has a plugin for and goes no further,
  # unless it is X or Wayland and their display does not answer.
  ":$open||eglfs;xcb|||device"
  ":$open||linuxfb;offscreen|||device"
  ":$open||xbc;offscreen|||yes"
  "||xcb;offscreen|||yes"
  "||xcb;eglfs|||none"
  "||minimal|||yes"
  # A platform with arguments, or named in capitals, is the platform.
  "||xcb:nograb|||none"
  ":$unserved||xcb:nograb|||unanswered"
  ":$open||xcb:nograb|||yes"
  ":$unserved||XCB|||unanswered"
  ":$unserved||;xcb|||unanswered"
  # An X display that asks for a cookie: the user's authority file holds it,
  # holds another, or there is none (as after su, sudo -i or -H, or sudo -u
  # another user).
  ":$cookie||||XAUTHORITY=$copy/cookie|yes"
  ":$cookie|||||refused"
  ":$cookie||||XAUTHORITY=$copy/other-cookie|refused"
  ":$cookie||xcb:nograb||XAUTHORITY=$copy/other-cookie|refused"
  # The authority file is XAUTHORITY whenever it is set, even empty (no file
  # then), else .Xauthority in HOME, and none without HOME.
  ":$cookie||||HOME=$copy/cookie-home|yes"
  ":$cookie||||HOME=$copy/cookie-home XAUTHORITY=|refused"
  ":$cookie||||HOME=$copy/cookie-home XAUTHORITY=$copy/other-cookie|refused"
  ":$cookie||||-HOME|refused"
  ":$cookie||||-HOME XAUTHORITY=$copy/cookie|yes"
  ":$open||||XAUTHORITY=|yes"
  ":$open||||-HOME|yes"
  # A Wayland session: Qt shows the windows through X where it has no
  # Wayland plugin (the set-up installs none), on Wayland where it has one.
  "|$W||||x-less"
  "|$W||wayland||x-less"
  ":$open|$W||wayland||yes"
  ":$cookie|$W||wayland||refused"
  "|$W|xcb|||x-less"
  ":$open|$W|wayland|||plugin"
  ":$open|$W|wayland:opt|||plugin"
  ":$open||wayland;xcb|||yes"
  "|$W||wayland|$P|yes"
  "|$W|wayland||$P|yes"
  "|$W|wayland:opt||$P|yes"
  "|$copy/gone-0||wayland|$P|unanswered"
  ":$open|$copy/gone-0||wayland|$P|yes"
  ":$open|$copy/gone-0|wayland||$P|unanswered"
  # The launcher's arguments: "-platform" over QT_QPA_PLATFORM and
  # "-display" over DISPLAY, the last of each.
  "|||||yes|-platform offscreen"
  ":$unserved||xcb|||yes|--platform offscreen"
  "||offscreen|||none|-platform xcb"
  ":$open|||||plugin-less|-platform xbc"
  ":$open|||||device|-platform eglfs;xcb"
  ":$open|||||yes|-platform xbc -platform xcb"
  "|||||yes|-display :$open"
  ":$unserved|||||yes|-display :$open"
  ":$open|||||unanswered|-display :$unserved"
  ":$open|||||unanswered|--display :$unserved"
  ":$unserved|||||yes|-platform offscreen -display :$unserved"
)
wayland_plugin=""
compgen -G "/usr/lib/*/qt6/plugins/platforms/libqwayland-*.so" > /dev/null && wayland_plugin=yes
ran=0
for c in "${cases[@]}"; do
  IFS='|' read -r display wayland platform session more starts arguments <<< "$c"
  read -ra given <<< "$arguments"
  # A machine with Qt's Wayland plugin of its own serves what the set-up's
  # cannot.
  [ -n "$wayland_plugin" ] && [[ "$session$platform" == *wayland* ]] && [ "$more" != "$P" ] && continue
  unset=(-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE -u XAUTHORITY -u QT_PLUGIN_PATH)
  vars=("XDG_RUNTIME_DIR=$copy")
  if [[ " $more " == *" -HOME "* ]]; then unset+=(-u HOME); else vars+=("HOME=$copy/home"); fi
  [ -n "$display" ] && vars+=("DISPLAY=$display")
  [ -n "$wayland" ] && vars+=("WAYLAND_DISPLAY=$wayland")
  [ -n "$platform" ] && vars+=("QT_QPA_PLATFORM=$platform")
  [ -n "$session" ] && vars+=("XDG_SESSION_TYPE=$session")
  for word in $more; do [[ "$word" == -* ]] || vars+=("$word"); done
  status=0
  env "${unset[@]}" "${vars[@]}" bash "$copy/scripts/run.sh" "${given[@]}" file.Z8JK > "$copy/out" 2> "$copy/err" \
    < /dev/null || status=$?
  ran=$((ran + 1))
  if [ "$starts" = yes ]; then
    if [ "$status" -ne 0 ] || [ "$(cat "$copy/out")" != "$(printf 'set-up\nlauncher %s' "${given[*]:+${given[*]} }file.Z8JK")" ]; then
      echo "FAIL: [$c] did not set up and start the launcher (status $status): $(cat "$copy/out" "$copy/err")"
      failures=$((failures + 1))
    fi
    continue
  fi
  # The message names the platform and the display as they were given.
  asked="QT_QPA_PLATFORM=$platform" instead="QT_QPA_PLATFORM=xcb" named="DISPLAY=$display"
  case "$arguments" in
    *-platform\ *) asked="-platform ${arguments##*-platform }" instead="-platform xcb" ;;
    *-display\ *) named="-display ${arguments##*-display }" ;;
  esac
  case "$starts" in
    none) why="needs a graphical session (.*xvfb-run" ;;
    unanswered) why="does not answer: nothing serves it.*xvfb-run" ;;
    nameless) why="$named is not a display name.*xvfb-run" ;;
    refused) why="$named refuses this user (.*cookie" ;;
    x-less) why="WAYLAND_DISPLAY=.* is set but not DISPLAY.*XWayland.*xvfb-run" ;;
    plugin) why="$asked asks for Wayland.*$instead" ;;
    screenless) why="$named has no screen .*name one of its screens" ;;
    plugin-less) why="$asked names a platform Qt has no plugin for.*$instead" ;;
    device) why="$asked asks for .*screen device of its own.*$instead" ;;
  esac
  [[ "$arguments" == *-display\ * ]] && why="$named.*$why"
  if [ "$status" -eq 0 ] || [ -s "$copy/out" ] || [ "$(wc -l < "$copy/err")" -ne 1 ] ||
     ! grep -q -e "$why" "$copy/err"; then
    echo "FAIL: [$c] went on or did not say why it stopped (status $status): $(cat "$copy/out" "$copy/err")"
    failures=$((failures + 1))
  fi
done

# Beside the launcher's own answer, on an X server of Xvfb. The launcher
# runs from a program folder of its own: it has started when it has made
# its windows and gone on to write its files (version.txt, after the
# splash) and still runs a second later; one that Qt cannot start aborts
# before.
if ! command -v Xvfb > /dev/null; then
  echo "FAIL: Xvfb is not installed (package xvfb; scripts/setup.sh installs it)"
  exit 1
fi
# On a number above the stand-ins', so that its negative is served by none
# (":-0" would name display 0). It listens on TCP too and wants its cookie,
# which the launcher's home holds as xauth keeps that of a display of this
# host; the server takes every cookie of its authority file, whatever
# number the entry names. Xvfb holds its number itself (its lock file, made
# only where none is) and says so on -displayfd once it listens; where
# another server has the number first, Xvfb ends and the next is tried.
mkdir -p "$copy/program" "$copy/launcher-home"
authority() {
  perl -MSys::Hostname -e 'print pack("n n/a* n/a* n/a* n/a*", 256, hostname(), $ARGV[0], "MIT-MAGIC-COOKIE-1",
                                     "fedcba9876543210")' "$1"
}
authority 0 > "$copy/server-authority"
mkfifo "$copy/displayfd"
x=""
for n in $(seq $((unserved + 1)) $((unserved + 100))); do
  Xvfb ":$n" -displayfd 3 -listen tcp -auth "$copy/server-authority" -screen 0 640x480x24 \
    3> "$copy/displayfd" > /dev/null 2>&1 &
  xvfb=$!
  said=""
  read -r -t 60 said < "$copy/displayfd" || true
  if [ "$said" = "$n" ]; then
    x=":$n"
    break
  fi
  kill "$xvfb" 2> /dev/null || true
  wait "$xvfb" 2> /dev/null || true
  xvfb=""
done
if [ -z "$x" ]; then
  echo "FAIL: Xvfb started on no display from $((unserved + 1)) to $((unserved + 100))"
  exit 1
fi
authority "$n" > "$copy/launcher-home/.Xauthority"
cp "$launcher" "$copy/program/"
cp -r "$(dirname "$launcher")/Default" "$copy/program/"
# No online page: nothing is fetched.
printf '0\r\n1\r\n' > "$copy/program/NotNetInfo.dat"
program="$copy/program/$(basename "$launcher")"
# display (\n a line end) | QT_QPA_PLATFORM | starts (yes or no) | the arguments
launcher_cases=(
  "$x||yes"
  # Over TCP, X takes only 127.0.0.1 and ::1 for this host, whose cookie the
  # home holds; another loopback address is another host without one. "::N"
  # names the host ":", and a line end after the number leaves no name.
  "127.0.0.1$x||yes"
  "localhost$x||yes"
  "127.0.0.2$x||no"
  "127.0.1.1$x||no"
  "[::ffff:127.0.0.2]$x||no"
  ":$x||no"
  "$x\\n||no"
  "$x.0\\n||no"
  ": ${x#:}||yes"
  ":+${x#:}||yes"
  ":-${x#:}||no"
  "$x.-1||no"
  "$x|eglfs;xcb|no"
  "$x|minimalegl|no"
  "$x|linuxfb;offscreen|no"
  "$x|xbc;offscreen|yes"
  "||yes|-platform offscreen"
  "|xcb|no"
  "|xcb|yes|-platform offscreen"
  "$x||no|-platform xbc"
  "||yes|-display $x"
  "$x||no|-display :$unserved"
)
for c in "${launcher_cases[@]}"; do
  IFS='|' read -r display platform starts arguments <<< "$c"
  printf -v display '%b' "$display"
  read -ra given <<< "$arguments"
  vars=(env -i "PATH=$PATH" "HOME=$copy/launcher-home" "XDG_RUNTIME_DIR=$copy")
  [ -n "$display" ] && vars+=("DISPLAY=$display")
  [ -n "$platform" ] && vars+=("QT_QPA_PLATFORM=$platform")
  checked=yes
  "${vars[@]}" bash "$copy/scripts/run.sh" "${given[@]}" > /dev/null 2>&1 < /dev/null || checked=no
  rm -f "$copy/program/version.txt"
  "${vars[@]}" "$program" "${given[@]}" > "$copy/own" 2>&1 < /dev/null &
  first=$!
  started=""
  for _ in $(seq 1200); do
    if ! kill -0 "$first" 2> /dev/null; then started=no; break; fi
    if [ -e "$copy/program/version.txt" ]; then
      sleep 1
      kill -0 "$first" 2> /dev/null && started=yes || started=no
      break
    fi
    sleep 0.05
  done
  kill "$first" 2> /dev/null || true
  wait "$first" 2> /dev/null || true
  first=""
  ran=$((ran + 1))
  if [ "$checked" != "$starts" ] || [ "$started" != "$starts" ]; then
    echo "FAIL: [$c] the check says ${checked}, the launcher ${started:-did not end nor start in 60 s}, wanted $starts:" \
         "$(head -c 300 "$copy/own")"
    failures=$((failures + 1))
  fi
done

if [ "$failures" -gt 0 ]; then
  echo "$failures failures"
  exit 1
fi
echo "run.sh before the set-up, against displays that Qt can use or cannot, and beside the launcher: $ran cases"
