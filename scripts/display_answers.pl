# Exits 0 when a display server takes a connection on the display named:
#   perl display_answers.pl x11 "$DISPLAY"
#   perl display_answers.pl wayland "$WAYLAND_DISPLAY"
# else 1. A named display that nobody serves (a closed session, a stopped
# Xvfb) would let the programs start only for Qt to abort them. Perl, since
# Debian always has it, and before the set-up nothing else may be there.
use strict;
use warnings;
use IO::Socket::IP;
use IO::Socket::UNIX;
use Socket qw(SOCK_STREAM);

my ($kind, $name) = @ARGV;
exit 1 unless defined $name && $name ne '';

sub local_socket {
  my ($path) = @_;
  return IO::Socket::UNIX->new(Type => SOCK_STREAM, Peer => $path) ? 1 : 0;
}

if ($kind eq 'wayland') {
  my $path = $name =~ m{^/} ? $name : ($ENV{XDG_RUNTIME_DIR} // '') . "/$name";
  exit(local_socket($path) ? 0 : 1);
}

# [protocol/][host]:number[.screen], as X clients read it.
exit 1 unless $name =~ m{^(?:([^/:]+)/)?(.*):(\d+)(?:\.\d+)?$};
my ($protocol, $host, $number) = ($1 // '', $2, $3);
if ($host eq '' || $host eq 'unix' || $protocol eq 'unix') {
  # Linux servers listen on an abstract socket and on one in /tmp/.X11-unix.
  exit(local_socket("\0/tmp/.X11-unix/X$number") || local_socket("/tmp/.X11-unix/X$number") ? 0 : 1);
}
$host =~ s/^\[(.*)\]$/$1/;
my $tcp = IO::Socket::IP->new(PeerHost => $host, PeerPort => 6000 + $number, Timeout => 3);
exit($tcp ? 0 : 1);
