#!/usr/bin/env bash
# Installs what is missing, builds (Debug, sanitizers on) and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
tools/ensure-packages.sh
cmake --preset debug >/dev/null
cmake --build --preset debug
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0
ctest --preset debug -j "${CTEST_PARALLEL_LEVEL:-$(nproc)}"
