#!/usr/bin/env bash
# Installs what the suite needs from Debian's packages (only what is missing),
# then configures and builds everything into build/ (programs in build/bin/).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/stage_timer.sh

PACKAGES=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-translations-l10n
  libqpdf-dev qpdf libxlsxwriter-dev
  libgtest-dev libbenchmark-dev
  fonts-ipafont-gothic fonts-ipafont-mincho
  poppler-utils
  # The outside readers that the tests read written DXF files and workbooks
  # back with (with poppler-utils and qpdf for the PDF files).
  python3-ezdxf python3-openpyxl
  xdg-utils
  # Without a desktop environment xdg-utils asks this package's `mimetype`
  # for a file's type (else `file`, which names a data file text/plain).
  libfile-mimeinfo-perl
  desktop-file-utils
  locales
  ccache
  # The window tests that drive the text boxes' menu run once more under
  # memcheck (cmake/Zel.cmake: zel_memcheck_test).
  valgrind
  # The X server that the start script's display check is tested beside
  # the launcher on.
  xvfb
)

stage "packages" bash scripts/install_missing.sh "${PACKAGES[@]}"

# A desktop locale with a decimal comma, under which the tests run the
# number routines a second time.
if ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  # 1: written, with warnings.
  $SUDO localedef -i de_DE -c -f UTF-8 de_DE.UTF-8 || [ $? -eq 1 ]
fi

stage "configure" cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
stage "build" cmake --build build
