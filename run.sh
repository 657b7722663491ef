#!/usr/bin/env bash
# Installs what is missing, builds (Release) and starts Velmora.
set -euo pipefail
cd "$(dirname "$0")"
tools/ensure-packages.sh
cmake --preset release >/dev/null
cmake --build --preset release --target velmora
exec build/release/app/velmora "$@"
