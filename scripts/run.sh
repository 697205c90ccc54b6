#!/usr/bin/env bash
# Installs what is missing, builds, and starts the tool: the desktop window where there is
# a display, the development server where there is none. The local services the tool
# talks to start first and end with it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
build=${BUILD_DIR:-build}

services=()
start_service() {
  "$@" &
  services+=("$!")
}
stop_services() {
  for pid in "${services[@]}"; do kill "$pid" 2>/dev/null || true; done
}
trap stop_services EXIT

# A counter whose configuration names its services uses them; otherwise the run goes to
# the local stand-ins with a demo key and credential of their own.
user_config="${QM73_DEALER_CONFIG_DIR:-${XDG_CONFIG_HOME:-$HOME/.config}/com.qm73.dealer}"
if [ ! -f "$user_config/settings.json" ]; then
  source scripts/demo-env.sh
  services+=("$QM73_ISSUING_STANDIN_PID" "$QM73_PRINT_STANDIN_PID")
fi

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  "$build/src/qm73-dealer"
else
  echo "No display here (neither DISPLAY nor WAYLAND_DISPLAY is set), so the desktop window cannot open."
  echo "Starting the development server instead: open http://127.0.0.1:8100/ in a browser on this machine."
  "$build/tools/devserver/qm73-devserver"
fi
