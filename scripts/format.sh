#!/usr/bin/env bash
# Formats the sources in place: the C++ with clang-format (.clang-format); the interface,
# the browser tests and the benchmark scripts with Prettier (.prettierrc.json). Installs
# clang-format when missing.
set -euo pipefail
cd "$(dirname "$0")/.."

command -v clang-format >/dev/null || scripts/install-debian-packages.sh clang-format
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format -i
npx --no-install prettier --write --log-level warn www/src www/build.mjs www/licences.mjs www/import-layers.json tests/e2e bench
