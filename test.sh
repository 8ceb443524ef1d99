#!/usr/bin/env bash
# Installs what is missing, builds Brindel and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
. tools/deps.sh
brindel_install_deps
brindel_build Release
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)"
