#!/usr/bin/env bash
# Installs what is missing, builds Brindel and runs every test.
# ./test.sh --sanitize does the same in build-asan/, built with AddressSanitizer and
# UndefinedBehaviorSanitizer (leak detection on): any finding fails the test that made it.
set -euo pipefail
cd "$(dirname "$0")"
. tools/deps.sh
brindel_install_deps
if [ "${1:-}" = "--sanitize" ]; then
  cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-O1 \
    -DBRINDEL_SANITIZE=ON -DBRINDEL_BUILD_BENCH=OFF >/dev/null
  cmake --build build-asan --parallel "$(nproc)"
  cd build-asan
else
  brindel_build Release
  cd build
fi
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)"
