#!/usr/bin/env bash
# Click-to-frame times of the number grid in the desktop window under Xvfb: runs the
# benchmark program (the real program with the probe of desktop_probe.js in its interface)
# and prints its report. Run after the build: bench/grid_latency/desktop.sh
set -euo pipefail
build=${BUILD_DIR:-build}
program=$(realpath "$build/bench/qm73-dealer-grid-bench")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache XDG_CONFIG_HOME=$work/config
export WEBKIT_DISABLE_DMABUF_RENDERER=1
xvfb-run --auto-servernum --server-args="-screen 0 1400x1000x24 -nolisten tcp" bash -c '
  "$1" 2>"$2/stderr" &
  pid=$!
  for _ in $(seq 1200); do
    grep -q "^ready: grid-latency" "$2/stderr" && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill "$pid" 2>/dev/null || true
' _ "$program" "$work"
grep "^ready: grid-latency" "$work/stderr" | sed "s/^ready: /desktop /" || { cat "$work/stderr" >&2; exit 1; }
