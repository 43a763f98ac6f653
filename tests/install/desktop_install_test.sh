#!/usr/bin/env bash
# The desktop side of an installation: `cmake --install` of the shipped files
# and the desktop entries into a fresh prefix; every entry passes
# desktop-file-validate and starts a program the build makes and installs;
# every shipped sample data file is of a type of the suite that one of the
# entries opens, as xdg-utils finds them on a session without a desktop
# environment (a plain window manager), where `xdg-open` asks `xdg-mime`.
#
#   desktop_install_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build="$1"
source="$2"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

for component in data desktop; do
  if ! cmake --install "$build" --prefix "$prefix" --component "$component" > "$prefix/install.log" 2>&1; then
    cat "$prefix/install.log"
    exit 1
  fi
done
applications="$prefix/share/applications"
appdir="$prefix/lib/zelva8"

# The shipped files lie in the program folder as in build/bin.
for f in MAT_JIKU.CSV Default/MAT_JIKU.CSV Template/Default.ZSJ JIKU_HTML_SET.TXT CamCurve1.dat CADDRAW.INI; do
  [ -f "$appdir/$f" ] || fail "$f is not installed in the program folder"
done

entries=("$applications"/zelva8-*.desktop)
[ "${#entries[@]}" -eq 21 ] || fail "${#entries[@]} desktop entries, not 21 (launcher and 20 calculators)"
for entry in "${entries[@]}"; do
  name="$(basename "$entry")"
  desktop-file-validate "$entry" || fail "$name does not validate"
  exec_line="$(sed -n 's/^Exec=//p' "$entry")"
  program="${exec_line%% *}"
  [ "$(dirname "$program")" = "$appdir" ] || fail "$name starts $program, not a program of $appdir"
  program="$(basename "$program")"
  [ -x "$build/bin/$program" ] || fail "$name starts $program, which the build does not make"
  # The program is installed with the others.
  grep -rqs --include=cmake_install.cmake "bin/$program\"" "$build" || fail "$program has no install rule"
  if grep -q '^MimeType=' "$entry"; then
    [[ "$exec_line" == *" %f" ]] || fail "$name opens a data file without passing it on"
  fi
done
grep -q '^Exec=[^ ]*/Zel8_Menu$' "$applications/zelva8-menu.desktop" || fail "the launcher's entry passes arguments"

# The compiled type database and the entries' cache of the prefix.
globs="$prefix/share/mime/globs2"
[ -f "$globs" ] || fail "no type database compiled (update-mime-database)"
[ -f "$applications/mimeinfo.cache" ] || fail "no entry cache (update-desktop-database)"

# A session with no desktop environment, whose types and programs are those
# of the prefix and the system's (in a UTF-8 locale, as a session has: the
# samples' names are Japanese).
mkdir -p "$prefix/home" "$prefix/config"
bare_session=(env -i PATH="$PATH" LANG=C.UTF-8 HOME="$prefix/home" XDG_CONFIG_DIRS="$prefix/config"
  XDG_DATA_DIRS="$prefix/share:/usr/share")
declare -A kinds=()
checked=0
for sample in "$source"/data/Sample/*.Z8*; do
  name="$(basename "$sample")"
  type="$("${bare_session[@]}" xdg-mime query filetype "$sample" 2>&1)" || true
  if [ "${type#application/x-zelva8-}" = "$type" ]; then
    fail "$name is \"$type\", not a type of the suite"
    continue
  fi
  program="$("${bare_session[@]}" xdg-mime query default "$type" 2>&1)" || true
  [[ "$program" == zelva8-*.desktop ]] && grep -qx "MimeType=$type;" "$applications/$program" 2>/dev/null || fail "$name ($type) opens with \"$program\""
  kinds["$type"]=1
  checked=$((checked + 1))
done
# A sample of each kind of data file.
declared="$(grep -c '<mime-type ' "$prefix/share/mime/packages/zelva8.xml")"
[ "${#kinds[@]}" -eq "$declared" ] || fail "samples of ${#kinds[@]} of the $declared kinds of data file"
# The previous version's files have the same types.
for old in jk1 sp2 c06 cc1; do
  grep -q "^[0-9]*:application/x-zelva8-[a-z0-9]*:\*\.$old\$" "$globs" || fail "no type for *.$old"
done

if [ "$failures" -gt 0 ]; then
  echo "$failures failures"
  exit 1
fi
echo "desktop entries and types: ${#entries[@]} entries, $checked sample files of ${#kinds[@]} kinds"
