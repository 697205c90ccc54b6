#!/usr/bin/env bash
# A day at the counter in the desktop window under Xvfb: sells ORDERS (default 500) 649
# system entries of seven numbers against the issuing stand-in, each one 包牌 then 關閉,
# clicked with xdotool as the operator taps, and prints the proportional memory (PSS) of
# the program and of each of its web engine's processes after the 20th order and after
# every 50th. Run after the build: bench/soak/desktop.sh [ORDERS]
#
# The window cannot be resized, so the buttons are where this script clicks them; an
# order the stand-in does not receive within a while stops the run with a screenshot.
set -euo pipefail

source "$(dirname "$0")/../desktop_lib.sh"

orders=${1:-500}
port=${QM73_SOAK_STANDIN_PORT:-8131}
export QM73_DEALER_CONFIG_DIR=$work/dealer-config

settings=$build/tools/settings/qm73-dealer-settings
openssl rand -hex 16 | "$settings" set apiCipherKey >/dev/null 2>&1
openssl rand -hex 24 | "$settings" set access_token >/dev/null 2>&1
"$settings" set apiUrl "http://127.0.0.1:$port/qrcodeapi" >/dev/null
"$settings" set largeOrderAmount 0 >/dev/null
"$build/tools/standin/qm73-issuing-standin" --port "$port" >"$work/standin" &
pids+=($!)

"$build/src/qm73-dealer" 2>"$work/stderr" &
dealer=$!
pids+=("$dealer")

fail() {
  import -window root "${TMPDIR:-/tmp}/soak-failure.png" || true
  echo "soak stopped: $* (screenshot ${TMPDIR:-/tmp}/soak-failure.png)" >&2
  cat "$work/stderr" >&2
  exit 1
}

# wait_for SECONDS COMMAND...: polls every 20 ms until the command succeeds.
wait_for() {
  local tries=$(($1 * 50))
  shift
  for _ in $(seq "$tries"); do "$@" && return 0; sleep 0.02; done
  return 1
}

ready() { grep -q '^ready: home' "$work/stderr"; }
received() { grep -c '^received: ' "$work/standin" || true; }
has_received() { [ "$(received)" -ge "$1" ]; }

# order N: taps 包牌 until the stand-in has the Nth order (a tap on a busy machine can come
# before the button is on), then 關閉 once its page is drawn and the dialog, widened while
# its pages first show, is back to its own width (and its button where it is clicked).
order() {
  for _ in 1 2 3 4 5 6; do
    click "${PACKAGE_BUTTON[@]}"
    wait_for 5 has_received "$1" && break
  done
  has_received "$1" || fail "order $1 did not reach the stand-in"
  sleep 1.0
  click "${CLOSE_BUTTON[@]}"
  sleep 0.5
}

wait_for 120 ready || fail "the home screen did not report ready"
window=$(xdotool search --onlyvisible --name '^彩瑤星$' | head -n1)
[ -n "$window" ] || fail "no window titled 彩瑤星"
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

# Where the operator taps in the 1152 x 864 window.
GAME_649=(115 158)
SYSTEM_TILE=(1037 297)
PACKAGE_BUTTON=(862 837)
CLOSE_BUTTON=(1094 160)

report() {
  local line="after $1 orders: qm73-dealer $(($(pss_kib "$dealer") / 1024)) MB"
  for child in $(pgrep -P "$dealer"); do
    line+=", $(cat "/proc/$child/comm" 2>/dev/null || echo gone) $(($(pss_kib "$child") / 1024)) MB"
  done
  echo "$line; tree $(($(tree_pss_kib "$dealer") / 1024)) MB"
}

click "${GAME_649[@]}"
sleep 0.5
click "${SYSTEM_TILE[@]}"
sleep 1.5
xdotool type --delay 40 '1 2 3 4 5 6 7 '
sleep 1.5

report 0
for order in $(seq "$orders"); do
  order "$order"
  if [ "$order" -eq 20 ] || [ $((order % 50)) -eq 0 ]; then report "$order"; fi
done
