#!/usr/bin/env bash
# Installs the Debian packages named that this machine lacks, as root or through sudo;
# does nothing, and asks for nothing, when all are there.
#   scripts/install-debian-packages.sh PACKAGE...
set -euo pipefail

missing=()
for pkg in "$@"; do
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=()
[ "$(id -u)" -eq 0 ] || SUDO=(sudo)
"${SUDO[@]}" apt-get update -qq
# Through env: sudo leaves the caller's environment behind, and a package's questions
# would then wait for an answer no one gives.
"${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
