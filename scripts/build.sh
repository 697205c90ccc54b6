#!/usr/bin/env bash
# Configures and builds everything into build/ (BUILD_DIR overrides). Extra arguments go
# to CMake's configure step, e.g. -DapiUrl=https://...
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
werror=OFF
[ -n "${CI:-}" ] && werror=ON
cmake -S . -B "$BUILD_DIR" -DQM73_WARNINGS_AS_ERRORS="$werror" "$@" >/dev/null
cmake --build "$BUILD_DIR" -j"$(nproc)"
