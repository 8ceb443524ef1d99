#!/usr/bin/env bash
# Installs the Debian packages Brindel needs to build, test and run, when any is missing.
# Sourced by run.sh and test.sh; fast when everything is already there.
set -euo pipefail

BRINDEL_PACKAGES=(
  build-essential cmake
  qt6-base-dev qt6-charts-dev libqt6opengl6-dev qt6-pdf-dev qt6-translations-l10n
  libgl-dev libbenchmark-dev
  fonts-liberation2 fonts-comic-neue
)

brindel_missing_packages() {
  local missing=()
  for p in "${BRINDEL_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  echo "${missing[@]:-}"
}

brindel_install_deps() {
  local missing
  missing=$(brindel_missing_packages)
  [ -z "$missing" ] && return 0
  echo "Instalando paquetes que faltan: $missing"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
      sudo="sudo"
    else
      echo "Faltan paquetes ($missing) y no hay sudo: instálelos como root." >&2
      return 1
    fi
  fi
  # shellcheck disable=SC2086
  $sudo apt-get update -qq
  # shellcheck disable=SC2086
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing
}

brindel_build() {
  local type="${1:-Release}"
  cmake -S . -B build -DCMAKE_BUILD_TYPE="$type" >/dev/null
  cmake --build build --parallel "$(nproc)"
}
