#!/usr/bin/env bash
# Installs what is missing, builds Brindel (Release) into build/ and starts it.
# Extra arguments go to the program, e.g. ./run.sh --datos ~/brindel
set -euo pipefail
cd "$(dirname "$0")"
. tools/deps.sh
brindel_install_deps
brindel_build Release
exec ./build/brindel "$@"
