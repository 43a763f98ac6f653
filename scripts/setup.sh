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
  python3-ezdxf
  xdg-utils
  ccache
)

stage "packages" bash scripts/install_missing.sh "${PACKAGES[@]}"

stage "configure" cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
stage "build" cmake --build build
