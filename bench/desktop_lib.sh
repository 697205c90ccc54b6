# Shared steps of the benchmarks that run the desktop program on a virtual display. Sourced
# by a script whose own arguments are passed on: it re-runs that script under Xvfb first,
# then gives it a work folder ($work, removed at the end) holding the web profile, and
# what it needs to read memory.

if [ -z "${QM73_BENCH_DISPLAY:-}" ]; then
  export QM73_BENCH_DISPLAY=1
  exec xvfb-run --auto-servernum --server-args="-screen 0 1400x1000x24 -nolisten tcp" "$0" "$@"
fi

build=$(realpath "${BUILD_DIR:-build}")
work=$(mktemp -d)
# Processes the script started, ended with it.
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$work"' EXIT
# A profile of its own, so a run neither reads nor changes the user's.
export XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache XDG_CONFIG_HOME=$work/config
export WEBKIT_DISABLE_DMABUF_RENDERER=1

# pss_kib PID: the process's proportional set size.
pss_kib() { awk '/^Pss:/ {print $2}' "/proc/$1/smaps_rollup" 2>/dev/null || echo 0; }

# tree_pss_kib PID: the process's and its children's (the web engine's processes).
tree_pss_kib() {
  local total
  total=$(pss_kib "$1")
  for child in $(pgrep -P "$1"); do total=$((total + $(pss_kib "$child"))); done
  echo "$total"
}
