# Exits 0 when the launcher will find a display to show its windows on,
# as Qt will look for one, given the arguments run.sh hands it:
#   perl display_answers.pl [the launcher's arguments]
# else says in one line on stderr why not, and exits 1. A display that is
# named but that nobody serves (a closed session, a stopped Xvfb), an X
# server that refuses this user (no cookie of it, as after `su`, `sudo -i`
# or `sudo -H`, or `sudo -u` another user) or a Wayland session that Qt
# cannot use would let the programs start only for Qt to abort them. Perl, since Debian always has it, and before the
# set-up nothing else may be there.
#
# Qt tries the platforms of its list in turn: "-platform LIST" among the
# arguments (the last one), else QT_QPA_PLATFORM ("wayland;xcb"), else
# Wayland in a Wayland session and X otherwise. It passes over a platform it
# has no plugin for, and X or Wayland when their display does not answer
# (the set-up installs no plugin for Wayland: the suite shows its windows
# through X, in a Wayland session through XWayland); any other platform it
# has a plugin for it takes, and goes no further down the list. Of those,
# the ones that draw on a screen device of their own (eglfs, minimalegl,
# linuxfb, vkkhrdisplay) are not the suite's: they abort the launcher or
# show none of its windows; the others need no display (offscreen, minimal,
# vnc). X's display is "-display NAME" among the arguments (the last one),
# else DISPLAY.
use strict;
use warnings;
use IO::Select;
use IO::Socket::UNIX;
use Socket qw(SOCK_STREAM inet_pton AF_INET AF_INET6 AI_NUMERICHOST getaddrinfo);
use Sys::Hostname qw(hostname);

# A server that closes the connection before it answers ends no check.
$SIG{PIPE} = "IGNORE";

my $xvfb = 'run it under Xvfb (package xvfb): xvfb-run -a bash scripts/run.sh';
my %env = map { $_ => $ENV{$_} // '' } qw(DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM XDG_SESSION_TYPE);

sub local_socket {
  my ($path) = @_;
  return IO::Socket::UNIX->new(Type => SOCK_STREAM, Peer => $path);
}

# How long a server has to answer, in seconds: a busy machine's server may
# take a while; one that answers not at all is not waited for longer.
my $answer_seconds = 10;

# Reads exactly $size bytes within that time, or undef.
sub read_exactly {
  my ($socket, $size) = @_;
  my ($data, $ready) = ('', IO::Select->new($socket));
  while (length($data) < $size) {
    return undef unless $ready->can_read($answer_seconds);
    my $got = sysread($socket, $data, $size - length($data), length($data));
    return undef unless $got;
  }
  return $data;
}

sub padded { my ($s) = @_; return $s . ("\0" x ((4 - length($s) % 4) % 4)) }

# The user's authority file, named as libXau names it for Xlib and xcb:
# XAUTHORITY whenever it is set, even empty (which names no file that can be
# opened), else .Xauthority in HOME; none when HOME is not set either (the
# passwd entry's home is not looked at).
sub authority_file {
  return $ENV{XAUTHORITY} if defined $ENV{XAUTHORITY};
  return defined $ENV{HOME} ? "$ENV{HOME}/.Xauthority" : undef;
}

# The MIT-MAGIC-COOKIE-1 of the display in the user's authority file, as
# Xlib and xcb look it up: the entry of this host (or of any) and display
# number (or of any).
sub x_cookie {
  my ($family, $address, $number) = @_;
  my $file = authority_file() // return '';
  open(my $in, '<:raw', $file) or return '';
  local $/;
  my $entries = <$in> // '';
  while (length($entries) >= 2) {
    my ($kind, @fields);
    ($kind, $entries) = unpack('n a*', $entries);
    for (1 .. 4) {
      last if length($entries) < 2;
      my $field;
      ($field, $entries) = unpack('n/a a*', $entries);
      push @fields, $field;
    }
    return '' unless @fields == 4;
    my ($at, $display, $name, $data) = @fields;
    next unless $kind == 65535 || ($kind == $family && $at eq $address);
    return $data if ($display eq '' || $display eq $number) && $name eq 'MIT-MAGIC-COOKIE-1';
  }
  return '';
}

# Why a display that nothing serves would not show the windows.
my $unserved = 'does not answer: nothing serves it';

# A display or screen number as X reads it (C's strtoul): blanks before
# it, a sign, decimal digits, and nothing after them; kept as the int X
# keeps it (its lowest 32 bits, with their sign), a number too large for
# 64 bits as the largest. Undef when it is no number.
sub x_number {
  my ($text) = @_;
  return undef unless $text =~ /^[ \t\n\x0b\f\r]*([-+]?)0*(\d+)\z/;
  my ($sign, $digits) = ($1, $2);
  my $low = 0;
  if (length($digits) > 20 || (length($digits) == 20 && $digits gt '18446744073709551615')) {
    ($sign, $low) = ('', 4294967295);
  } else {
    $low = ($low * 10 + $_) % 4294967296 for split(//, $digits);
  }
  $low = (4294967296 - $low) % 4294967296 if $sign eq '-';
  return $low >= 2147483648 ? $low - 4294967296 : $low;
}

# Undef when the X display $name completes the connection set-up, else why
# not: "nothing serves it", or the server's reason for refusing this user.
sub x_refusal {
  my ($name) = @_;
  # [protocol/][host]:number[.screen], as X clients read it: the protocol
  # up to the last "/", the host up to the last ":", the numbers as
  # x_number reads them (": 16", ":+16" and ":016" are display 16; a line
  # end after them leaves no name).
  my ($protocol, $rest) = $name =~ m{^(.*)/([^/]*)\z}s ? ($1, $2) : (undef, $name);
  return 'is not a display name' unless $rest =~ /^(.*):([^.]*)(?:\.(.*))?\z/s;
  my ($host, $number, $screen) = ($1, x_number($2), defined $3 ? x_number($3) : 0);
  return 'is not a display name' unless defined $number && defined $screen;
  my $local = $host eq '' || $host eq 'unix' || (defined $protocol && $protocol eq 'unix');
  return 'is not a display name'
    if defined $protocol && !($local ? $protocol eq 'unix' : $protocol =~ /^(?:tcp|inet6?)\z/);
  my ($socket, $family, $address);
  if ($local) {
    # Linux servers listen on an abstract socket and on one in /tmp/.X11-unix.
    $socket = local_socket("\0/tmp/.X11-unix/X$number") || local_socket("/tmp/.X11-unix/X$number");
    ($family, $address) = (256, hostname());
  } else {
    # The host as X resolves it, a name or an address, or an IPv6 address
    # in brackets (in "::0" the host is ":", which names none); the
    # addresses tried in turn.
    my %hints = (socktype => SOCK_STREAM);
    %hints = (%hints, flags => AI_NUMERICHOST, family => AF_INET6) if $host =~ s/^\[(.*)\]\z/$1/s;
    my ($error, @addresses) = getaddrinfo($host, (6000 + $number) % 65536, \%hints);
    require IO::Socket::IP;
    $socket = IO::Socket::IP->new(PeerAddrInfo => \@addresses, Timeout => $answer_seconds)
      if !$error && @addresses;
    if ($socket) {
      # Only these two are this host to X: the cookie of any other loopback
      # address (127.0.1.1, which a Debian host names itself) is looked up
      # as another host's.
      my $peer = $socket->peerhost;
      if ($peer =~ /^(?:127\.0\.0\.1|::1|::ffff:127\.0\.0\.1)\z/) {
        ($family, $address) = (256, hostname());
      } elsif ($peer =~ /^(?:::ffff:)?(\d+\.\d+\.\d+\.\d+)\z/) {
        ($family, $address) = (0, inet_pton(AF_INET, $1));
      } else {
        ($family, $address) = (6, inet_pton(AF_INET6, $peer));
      }
    }
  }
  return $unserved unless $socket;
  my $cookie = x_cookie($family, $address, $number);
  my $method = $cookie eq '' ? '' : 'MIT-MAGIC-COOKIE-1';
  syswrite($socket, pack('a x v v v v x2', 'l', 11, 0, length($method), length($cookie))
                    . padded($method) . padded($cookie));
  my $reply = read_exactly($socket, 8);
  return $unserved unless defined $reply;
  my ($status, $length, $extra) = unpack('C C x4 v', $reply);
  my $reason = read_exactly($socket, 4 * $extra) // '';
  if ($status == 1) {
    # The set-up's count of the server's screens; a client that names a
    # screen beyond them is refused as if no server answered.
    return $unserved if length($reason) < 21;
    my $screens = unpack('x20 C', $reason);
    # A screen below 0 passes X's own test and crashes the launcher.
    return undef if $screen >= 0 && $screen < $screens;
    return "has no screen $screen (its screens are 0" . ($screens > 1 ? " to " . ($screens - 1) : '') . ')';
  }
  $reason = substr($reason, 0, $length) if $status == 0;
  $reason =~ s/[\0\s]+$//;
  $reason =~ s/\s+/ /g;
  return 'refuses this user' . ($reason eq '' ? '' : " ($reason)");
}

# The platforms Qt has a plugin for, in QT_PLUGIN_PATH or Debian's Qt, by
# the names QT_QPA_PLATFORM gives them (libqxcb.so is "xcb"). Before the
# set-up has installed Qt, those that its Qt brings.
sub platform_plugins {
  my @debian = glob('/usr/lib/*/qt6/plugins');
  my %names = @debian ? () : map { $_ => 1 } qw(xcb offscreen minimal linuxfb vkkhrdisplay eglfs minimalegl);
  for my $folder (grep({ $_ ne '' } split(/:/, $ENV{QT_PLUGIN_PATH} // '')), @debian) {
    for my $file (glob("$folder/platforms/libq*.so")) {
      $names{$1} = 1 if $file =~ m{/libq([^/]+)\.so$};
    }
  }
  return \%names;
}
my $plugins = platform_plugins();

# Whether Qt finds a Wayland plugin.
sub wayland_plugin { return scalar grep { /^wayland/ } keys %$plugins }

# Undef when the Wayland compositor of $name answers a round trip.
sub wayland_refusal {
  my ($name) = @_;
  my $path = $name =~ m{^/} ? $name : ($ENV{XDG_RUNTIME_DIR} // '') . "/$name";
  my $socket = local_socket($path) or return $unserved;
  # wl_display.sync (object 1, request 0) with a new callback (object 2);
  # its "done" event (object 2, event 0) ends the round trip.
  syswrite($socket, pack('V V V', 1, (12 << 16) | 0, 2));
  while (defined(my $header = read_exactly($socket, 8))) {
    my ($object, $sizeAndCode) = unpack('V V', $header);
    my $size = $sizeAndCode >> 16;
    return $unserved if $size < 8 || !defined read_exactly($socket, $size - 8);
    return undef if $object == 2 && ($sizeAndCode & 0xffff) == 0;
    return 'refuses this user' if $object == 1 && ($sizeAndCode & 0xffff) == 0;
  }
  return $unserved;
}

# The platform an entry of the list names, as Qt reads it: the name before
# the arguments ("xcb:nograb" is X), in any case; empty entries none.
sub platform_name {
  my ($name) = grep { $_ ne '' } split(/:/, $_[0]);
  return lc($name // '');
}

# What Qt reads among the launcher's arguments: "-platform LIST" (or
# "--platform"), then, of those that are left, its X plugin "-display NAME";
# the last of each counts, one without a value is passed over.
sub option_values {
  my ($option, @arguments) = @_;
  my ($value, @left);
  while (@arguments) {
    my $argument = shift @arguments;
    (my $bare = $argument) =~ s/^--/-/;
    if ($bare eq $option && @arguments) {
      $value = shift @arguments;
    } else {
      push @left, $argument;
    }
  }
  return ($value, @left);
}
my ($platform_argument, @left) = option_values('-platform', @ARGV);
my ($display_argument) = option_values('-display', @left);

# The list, and how the user gave it (for the message).
my ($list, $asked, $instead) = defined $platform_argument
  ? ($platform_argument, '-platform ' . ($platform_argument eq '' ? '""' : $platform_argument),
     'give -platform xcb, or leave it out')
  : ($env{QT_QPA_PLATFORM}, "QT_QPA_PLATFORM=$env{QT_QPA_PLATFORM}", 'set QT_QPA_PLATFORM=xcb, or leave it unset');
my @platforms = defined $platform_argument || $list ne ''
              ? grep({ $_ ne '' } map { platform_name($_) } split(/;/, $list))
              : $env{XDG_SESSION_TYPE} eq 'wayland' ? ('wayland', 'xcb') : ('xcb');
# X's display (an empty "-display" leaves DISPLAY), and how it was given.
my ($display, $named) = defined $display_argument && $display_argument ne ''
  ? ($display_argument, "-display $display_argument")
  : ($env{DISPLAY}, "DISPLAY=$env{DISPLAY}");
# Shown on one line: a control character in the name (a line end after
# it) as its code.
$named =~ s/([\x00-\x1f\x7f])/sprintf('\\x%02x', ord($1))/ge;
my @reasons;  # why each platform tried would not show the windows
for my $platform (@platforms) {
  if ($platform =~ /^wayland/) {
    if (!wayland_plugin()) {
      push @reasons, { skipped => 1 };
      next;
    }
    my $name = $env{WAYLAND_DISPLAY} || 'wayland-0';
    my $why = wayland_refusal($name);
    exit 0 unless defined $why;
    push @reasons, { line => "The Wayland display WAYLAND_DISPLAY=$name $why; use a graphical session, or $xvfb" };
  } elsif ($platform eq 'xcb') {
    if ($display eq '') {
      my $line = $env{WAYLAND_DISPLAY} ne ''
        ? "WAYLAND_DISPLAY=$env{WAYLAND_DISPLAY} is set but not DISPLAY, and the suite shows its windows through X (in a Wayland session through XWayland: the set-up installs no Wayland plugin for Qt); turn on XWayland in the session, or $xvfb"
        : $list ne ''
        ? "The suite needs a graphical session (DISPLAY is not set, which $asked asks for); without one, $xvfb"
        : "The suite needs a graphical session (neither DISPLAY nor WAYLAND_DISPLAY is set); without one, $xvfb";
      push @reasons, { line => $line };
      next;
    }
    my $why = x_refusal($display);
    exit 0 unless defined $why;
    my $advice = $why =~ /^refuses/
      ? 'run the suite as the user of the session, or give this user its X cookie (xauth, XAUTHORITY)'
      : $why =~ /^has no screen/
      ? 'name one of its screens, or leave the screen out'
      : "use a graphical session, or $xvfb";
    push @reasons, { line => "The display $named $why; $advice" };
  } elsif (!$plugins->{$platform}) {
    push @reasons, { line => "$asked names a platform Qt has no plugin for (\"$platform\"; it has "
                             . join(', ', sort keys %$plugins) . "): $instead" };
  } elsif ($platform =~ /^(?:eglfs|minimalegl|linuxfb|vkkhrdisplay)$/) {
    # Qt takes it and tries no platform after it.
    push @reasons, { line => "$asked asks for \"$platform\", which draws on a screen device of its own, while the suite shows its windows through X: $instead" };
    last;
  } else {
    exit 0;
  }
}
my ($reason) = grep { !$_->{skipped} } @reasons;
print STDERR $reason ? "$reason->{line}\n"
  : @reasons ? "$asked asks for Wayland, but Qt's Wayland plugin is not installed (the set-up installs none) and the suite shows its windows through X: $instead\n"
  : "The suite needs a graphical session ($asked names none); $xvfb\n";
exit 1;
