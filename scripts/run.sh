#!/usr/bin/env bash
# Sets up, builds and starts the suite.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
exec build/bin/Zel8_Menu "$@"
