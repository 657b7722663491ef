#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
# Fetches nothing when everything is already there.
set -euo pipefail
packages=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-multimedia-dev libsqlitecpp-dev
  libsqlite3-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-liberation "$@")
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
