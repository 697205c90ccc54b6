# Shared steps of the tests that run the desktop program on a virtual display. Sourced by
# a script whose own arguments are passed on: it re-runs that script under Xvfb first.

if [ -z "${QM73_SMOKE_DISPLAY:-}" ]; then
  export QM73_SMOKE_DISPLAY=1
  exec xvfb-run --auto-servernum --server-args="-screen 0 2000x1000x24 -nolisten tcp" "$0" "$@"
fi

ready_timeout=${QM73_SMOKE_TIMEOUT:-120}
work=$(mktemp -d)
pid=""
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
# A profile of its own, so a test neither reads nor changes the user's.
export XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache XDG_CONFIG_HOME=$work/config
export WEBKIT_DISABLE_DMABUF_RENDERER=1

fail() { echo "FAIL: $*" >&2; echo "--- program's standard error:" >&2; cat "$work/stderr" >&2; exit 1; }

# start_program PROGRAM: runs it in the background (pid) with its standard error in a file.
start_program() {
  started=$(date +%s%N)
  "$1" 2>"$work/stderr" &
  pid=$!
}

# wait_until_ready: waits for the page's report, sets ready_ms, and insists on the home screen.
wait_until_ready() {
  local ready=""
  for _ in $(seq $((ready_timeout * 10))); do
    ready=$(grep -m1 '^ready: ' "$work/stderr" || true)
    [ -n "$ready" ] && break
    kill -0 "$pid" 2>/dev/null || fail "the program ended before its page reported ready"
    sleep 0.1
  done
  [ -n "$ready" ] || fail "no ready report within ${ready_timeout}s"
  ready_ms=$(( ($(date +%s%N) - started) / 1000000 ))
  [ "$ready" = "ready: home" ] || fail "the page reported '$ready'"
}

window_with_title() { xdotool search --onlyvisible --name "^$1\$" | head -n1; }
geometry() { xwininfo -id "$1" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'; }

# Asks a window to close as its close button does.
close_window() { "$(dirname "${BASH_SOURCE[0]}")/close_window.py" "$1"; }

# ended_within SECONDS: true once the program has ended.
ended_within() {
  for _ in $(seq $(($1 * 10))); do kill -0 "$pid" 2>/dev/null || return 0; sleep 0.1; done
  return 1
}

# expect_exit_status STATUS: the ended program's exit status.
expect_exit_status() {
  local status=0
  wait "$pid" || status=$?
  [ "$status" -eq "$1" ] || fail "the program ended with status $status, expected $1"
}
