#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
ctest --test-dir "${BUILD_DIR:-build}" --output-on-failure -j"$(nproc)"
# The interface in Chromium against the development server; screenshots land in
# build/e2e-screenshots/.
BUILD_DIR=${BUILD_DIR:-build} node --test tests/e2e/
