#!/usr/bin/env bash
# Prints the address of the Debian mirror this machine installs its own release from, as
# apt reads it from the machine's sources, whichever way they are written (deb822 files
# or one-line sources.list).
set -euo pipefail
. /etc/os-release
mirror=$(apt-get indextargets --no-release-info --format '$(REPO_URI)' \
  'Created-By: Packages' "Release: $VERSION_CODENAME" | head -n1)
if [ -z "$mirror" ]; then
  echo "No Debian mirror for $VERSION_CODENAME in this machine's apt sources." >&2
  exit 1
fi
echo "$mirror"
