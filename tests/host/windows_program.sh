#!/usr/bin/env bash
# The Windows program under Wine, with no browser: it cannot have its own window there,
# logs why and takes the fallback; it prints its launch address; that address sends the
# browser on to "/" with the bridge token in the fragment, once, and sets no cookie; the
# interface is served; bridge calls are answered only with the token in their header;
# and a second start has the first print a new launch address.
#
# windows_program.sh PROGRAM.exe REASON   (WINEPREFIX as the build sets it; REASON is a
# part of the logged reason for the fallback)
set -euo pipefail

program=$1
reason=$2
wine64=$(command -v wine64 || echo /usr/lib/wine/wine64)
work=$(mktemp -d)
pid=""
cleanup() {
  local status=$?
  if [ -n "$pid" ]; then
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  fi
  rm -rf "$work"
  exit "$status"
}
trap cleanup EXIT
fail() {
  echo "windows_program: $*" >&2
  cat "$work/stderr" >&2 || true
  exit 1
}

QM73_DEALER_NO_BROWSER=1 QM73_DEALER_CONFIG_DIR="$work/config" "$wine64" "$program" >"$work/stdout" 2>"$work/stderr" &
pid=$!
for _ in $(seq 300); do
  grep -q '^interface: ' "$work/stdout" && break
  sleep 0.1
done
launches() { grep -o 'http://127\.0\.0\.1:[0-9]*/?launch=[0-9a-f]\{32\}' "$work/stdout"; }
launch=$(launches) || fail "no launch address"
grep -q "因為無法使用程式自己的視窗：.*$reason" "$work/stderr" || fail "the fallback's reason ($reason) was not logged"
origin=${launch%%/\?*}

status=$(curl -s -D "$work/headers" -o /dev/null -w '%{http_code}' "$launch")
location=$(sed -n 's/^[Ll]ocation: *//p' "$work/headers" | tr -d '\r')
[[ "$status $location" =~ ^303\ /#bridge-token=([0-9a-f]{32})$ ]] || fail "the launch address answered $status $location"
token=${BASH_REMATCH[1]}
! grep -qi '^set-cookie' "$work/headers" || fail "the launch address set a cookie"
again=$(curl -s -o "$work/again" -w '%{http_code}' "$launch")
[ "$again" = 403 ] && ! grep -q "$token" "$work/again" || fail "the launch address worked twice: $again"

page=$(curl -s -w ' %{http_code} %{content_type}' "$origin/home")
[[ "$page" == *"<!DOCTYPE html>"*" 200 text/html"* ]] || fail "the entry page was not served"

call() {
  curl -s -w ' %{http_code}' -X POST -H "Origin: $origin" -H 'Content-Type: application/json' -d '{}' "$@" \
    "$origin/bridge/game.table"
}
games=$(call -H "QM73-Bridge-Token: $token")
[[ "$games" == *'"大樂透"'*" 200" ]] || fail "a bridge call with the token was not answered: $games"
for refused in "$(call)" "$(call -b "qm73-bridge-token=$token")"; do
  [[ "$refused" == *" 403" ]] || fail "a bridge call without the token in its header was answered: $refused"
done

QM73_DEALER_NO_BROWSER=1 QM73_DEALER_CONFIG_DIR="$work/config" "$wine64" "$program" >/dev/null 2>&1 ||
  fail "the second start failed"
for _ in $(seq 300); do
  [ "$(launches | wc -l)" -ge 2 ] && break
  sleep 0.1
done
second=$(launches | sed -n 2p)
[ -n "$second" ] && [ "$second" != "$launch" ] || fail "the second start showed no new launch address"
answer=$(curl -s -o /dev/null -w '%{http_code}' "$second")
[ "$answer" = 303 ] || fail "the second launch address answered $answer"
echo "windows_program: launch, page, bridge and second start as expected at $origin"
