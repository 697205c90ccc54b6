#!/usr/bin/env bash
# Installs everything a fresh Debian machine needs to build, run and test the tool.
# Safe to run again: apt-get and npm ci only fetch what is missing.
set -euo pipefail
cd "$(dirname "$0")/.."

DEBIAN_PACKAGES=(
  build-essential cmake pkg-config git ca-certificates clang-format
  nlohmann-json3-dev libbrotli-dev brotli libcurl4-openssl-dev libssl-dev openssl
  libpng-dev libqrcodegencpp-dev libcpp-httplib-dev libsecret-1-dev dbus-daemon gnome-keyring libsqlite3-dev
  libwebkit2gtk-4.1-dev libgtk-3-dev
  libgtest-dev libgmock-dev libbenchmark-dev libzxing-dev python3-html5lib
  nodejs chromium xvfb xauth x11-utils imagemagick fonts-noto-cjk curl
  xdotool python3-xlib librsvg2-bin libglib2.0-dev-bin coinor-libcbc-dev
)

# Debian's nodejs comes without npm, which is a package of its own; a nodejs from
# elsewhere may bring npm along, and Debian's npm would then conflict with it.
command -v npm >/dev/null || DEBIAN_PACKAGES+=(npm)

scripts/install-debian-packages.sh "${DEBIAN_PACKAGES[@]}"

# The bundler and the browser tests run on the Node.js that package.json's engines names
# (">=N"), the one the distribution ships; a Node.js older than that is refused here,
# before npm's own word on it is lost in the install's output.
node_floor=$(node -p 'require("./package.json").engines.node.match(/^>=(\d+)$/)[1]')
node_major=$(node -p 'process.versions.node.split(".")[0]')
if [ "$node_major" -lt "$node_floor" ]; then
  echo "The interface is built and tested with Node.js $node_floor or newer; this machine's is $(node --version)." >&2
  echo "Install Node.js $node_floor or newer (Debian 12 and 13 ship one: apt-get install nodejs), then run this again." >&2
  exit 1
fi

# npm ci starts from an empty node_modules every time; skip it while node_modules was
# installed from this very lock file.
if [ -f package-lock.json ]; then
  stamp=node_modules/.qm73-lock.sha256
  lock_hash=$(sha256sum package-lock.json | cut -d' ' -f1)
  if [ "$(cat "$stamp" 2>/dev/null)" != "$lock_hash" ]; then
    # A package whose declared engines leave this Node.js out stops the install, rather
    # than passing with a warning and failing, or not, later.
    npm ci --no-audit --no-fund --engine-strict
    echo "$lock_hash" >"$stamp"
  fi
fi
