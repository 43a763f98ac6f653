#!/usr/bin/env bash
# scripts/run.sh stops at once, with one line that says why, where Qt would
# find no display to show the programs' windows on: none named, one that
# nothing serves, an X server that refuses this user, a Wayland session
# without X where Qt has no Wayland plugin; where Qt finds one it sets up and
# starts the launcher. Run on a copy whose set-up and launcher only say that
# they ran, against stand-in servers that answer the start of the protocols
# as real ones do: X displays that complete the connection set-up for any
# client or only for one that brings their cookie, one that takes the
# connection and closes it, a Wayland compositor that answers a round trip.
#
#   run_without_display_test.sh SOURCE_DIR
set -euo pipefail
source="$1"
copy="$(mktemp -d)"
server=""
trap '[ -n "$server" ] && kill "$server"; rm -rf "$copy"' EXIT
mkdir -p "$copy/scripts" "$copy/build/bin" "$copy/home" "$copy/plugins/platforms"
cp "$source/scripts/run.sh" "$copy/scripts/"
cp "$source/scripts/display_answers.pl" "$copy/scripts/"
printf '#!/bin/sh\necho set-up\n' > "$copy/scripts/setup.sh"
printf '#!/bin/sh\necho launcher "$@"\n' > "$copy/build/bin/Zel8_Menu"
chmod +x "$copy/build/bin/Zel8_Menu"
# Qt's Wayland plugin, where a case puts it on QT_PLUGIN_PATH.
touch "$copy/plugins/platforms/libqwayland-generic.so"

# The stand-ins, on the first three free display numbers from 150 (their
# abstract sockets): open to all, asking for the cookie that the authority
# file "cookie" holds, closing at once; the next number that nothing
# serves; a Wayland compositor, and a socket file left behind by one that
# has gone. Also the authority files: the cookie, and a wrong one.
cat > "$copy/servers.pl" <<'PERL'
use strict;
use warnings;
use IO::Select;
use IO::Socket::UNIX;
use Socket qw(SOCK_STREAM);
use Sys::Hostname qw(hostname);
my ($folder) = @ARGV;
sub listen_on { IO::Socket::UNIX->new(Type => SOCK_STREAM, Local => $_[0], Listen => 5) }
sub taken {
  my ($n) = @_;
  return IO::Socket::UNIX->new(Type => SOCK_STREAM, Peer => "\0/tmp/.X11-unix/X$n") || -e "/tmp/.X11-unix/X$n";
}
sub take { my ($socket, $size) = @_; my $data = ''; read($socket, $data, $size); return $data }
my $cookie = '0123456789abcdef';
my (%socket, @numbers);
for my $n (150 .. 299) {
  next if taken($n);
  my $x = listen_on("\0/tmp/.X11-unix/X$n") or next;
  $socket{(qw(open cookie closes))[scalar @numbers]} = $x;
  push @numbers, $n;
  last if @numbers == 3;
}
my $free = $numbers[-1] + 1;
$free++ while taken($free);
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
# of line that says why not: none, unanswered, refused, screenless, x-less,
# plugin, plugin-less, device)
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
  # A platform Qt has no plugin for ends the start as surely as no display,
  # and so do those that draw on a screen device of their own.
  ":$open||xbc|||plugin-less"
  ":$open||xcb |||plugin-less"
  ":$open||xcb ;xcb|||yes"
  ":$open||eglfs|||device"
  ":$open||linuxfb|||device"
  ":$open||linuxfb;offscreen|||yes"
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
)
wayland_plugin=""
compgen -G "/usr/lib/*/qt6/plugins/platforms/libqwayland-*.so" > /dev/null && wayland_plugin=yes
ran=0
for c in "${cases[@]}"; do
  IFS='|' read -r display wayland platform session more starts <<< "$c"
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
  env "${unset[@]}" "${vars[@]}" bash "$copy/scripts/run.sh" file.Z8JK > "$copy/out" 2> "$copy/err" < /dev/null ||
    status=$?
  ran=$((ran + 1))
  if [ "$starts" = yes ]; then
    if [ "$status" -ne 0 ] || [ "$(cat "$copy/out")" != "$(printf 'set-up\nlauncher file.Z8JK')" ]; then
      echo "FAIL: [$c] did not set up and start the launcher (status $status): $(cat "$copy/out" "$copy/err")"
      failures=$((failures + 1))
    fi
    continue
  fi
  case "$starts" in
    none) why="needs a graphical session (.*xvfb-run" ;;
    unanswered) why="does not answer: nothing serves it.*xvfb-run" ;;
    refused) why="DISPLAY=$display refuses this user (.*cookie" ;;
    x-less) why="WAYLAND_DISPLAY=.* is set but not DISPLAY.*XWayland.*xvfb-run" ;;
    plugin) why="QT_QPA_PLATFORM=$platform asks for Wayland.*QT_QPA_PLATFORM=xcb" ;;
    screenless) why="DISPLAY=$display has no screen .*name one of its screens" ;;
    plugin-less) why="QT_QPA_PLATFORM=$platform names a platform Qt has no plugin for.*QT_QPA_PLATFORM=xcb" ;;
    device) why="QT_QPA_PLATFORM=$platform asks for .*screen device of its own.*QT_QPA_PLATFORM=xcb" ;;
  esac
  if [ "$status" -eq 0 ] || [ -s "$copy/out" ] || [ "$(wc -l < "$copy/err")" -ne 1 ] ||
     ! grep -q "$why" "$copy/err"; then
    echo "FAIL: [$c] went on or did not say why it stopped (status $status): $(cat "$copy/out" "$copy/err")"
    failures=$((failures + 1))
  fi
done
if [ "$failures" -gt 0 ]; then
  echo "$failures failures"
  exit 1
fi
echo "run.sh before the set-up, against displays that Qt can use or cannot: $ran cases"
