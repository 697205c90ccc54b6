#!/usr/bin/env bash
# Start-up of the desktop program beside the floor of its web engine, in the same run
# under Xvfb: the bare window (bare_window.cpp, built as build/bench/qm73-bare-window)
# and qm73-dealer are started RUNS times each (default 5), one after the other, and for
# each start this prints the time from exec to its ready report and the proportional
# memory (PSS) of its process tree then, and at the end the medians.
# Run after the build: bench/startup/startup.sh [RUNS]
set -euo pipefail

source "$(dirname "$0")/../desktop_lib.sh"

runs=${1:-5}

# start_once PROGRAM READY_LINE: prints "MILLISECONDS PSS_MB" of one start.
start_once() {
  local started ready_ms
  started=$(date +%s%N)
  "$1" 2>"$work/stderr" &
  local pid=$!
  pids=("$pid")
  until grep -q "^$2" "$work/stderr"; do
    kill -0 "$pid" 2>/dev/null || { cat "$work/stderr" >&2; exit 1; }
    sleep 0.005
  done
  ready_ms=$((($(date +%s%N) - started) / 1000000))
  echo "$ready_ms $(($(tree_pss_kib "$pid") / 1024))"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  rm -rf "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
}

median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

: >"$work/bare"
: >"$work/dealer"
for run in $(seq "$runs"); do
  bare=$(start_once "$build/bench/qm73-bare-window" "ready")
  dealer=$(start_once "$build/src/qm73-dealer" "ready: home")
  echo "$bare" >>"$work/bare"
  echo "$dealer" >>"$work/dealer"
  echo "run $run: bare window ${bare% *} ms ${bare#* } MB; qm73-dealer ${dealer% *} ms ${dealer#* } MB"
done
for name in bare dealer; do
  echo "$name median: $(cut -d' ' -f1 "$work/$name" | median) ms, $(cut -d' ' -f2 "$work/$name" | median) MB"
done
