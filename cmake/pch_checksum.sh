#!/bin/sh
# Launcher of the compiles of a precompiled header set (cmake/ZelCcache.cmake):
# runs the compile given as arguments and, when it made a precompiled header
# (x.gch, or clang's x.pch), writes the checksum of the header's bytes beside
# it (x.gch.sum). ccache hashes that small file for every file compiled with
# the header, in place of the header itself (pch_external_checksum). The old
# checksum goes first, so that a failed compile leaves none that could name a
# header it was not made from.
#
#   pch_checksum.sh COMPILE-COMMAND...
set -eu
output=""
previous=""
for argument in "$@"; do
  [ "$previous" = "-o" ] && output="$argument"
  previous="$argument"
done
case "$output" in
  *.gch | *.pch) ;;
  *) exec "$@" ;;
esac
rm -f "$output.sum"
"$@"
sum="$(b2sum < "$output")"
printf '%s\n' "${sum%% *}" > "$output.sum.part"
mv -f "$output.sum.part" "$output.sum"
