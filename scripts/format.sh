#!/usr/bin/env bash
# Formats the sources in place: the C++ with clang-format (.clang-format); the interface,
# the browser tests and the benchmark scripts with Prettier (.prettierrc.json). Installs
# clang-format when missing.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v clang-format >/dev/null; then
  SUDO=""; [ "$(id -u)" -eq 0 ] || SUDO=sudo
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends clang-format
fi
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format -i
npx --no-install prettier --write --log-level warn www/src www/build.mjs www/licences.mjs www/import-layers.json tests/e2e bench
