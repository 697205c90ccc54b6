#!/usr/bin/env bash
# The Windows program under Wine, with no browser: it cannot have its own window there,
# logs why and takes the fallback; it prints its launch address; that address hands the
# launch's token to the browser as a cookie and sends the page on to "/"; the interface
# is served; and bridge calls are answered only with the cookie.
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
launch=$(grep -o 'http://127\.0\.0\.1:[0-9]*/?launch=[0-9a-f]\{32\}' "$work/stdout") || fail "no launch address"
grep -q "因為無法使用程式自己的視窗：.*$reason" "$work/stderr" || fail "the fallback's reason ($reason) was not logged"
origin=${launch%%/\?*}

answer=$(curl -s -c "$work/cookies" -o /dev/null -w '%{http_code} %{redirect_url}' "$launch")
[ "$answer" = "303 $origin/" ] || fail "the launch address answered $answer"
grep -q 'HttpOnly.*qm73-bridge-token' "$work/cookies" || fail "no HttpOnly token cookie"

page=$(curl -s -b "$work/cookies" -w ' %{http_code} %{content_type}' "$origin/home")
[[ "$page" == *"<!DOCTYPE html>"*" 200 text/html"* ]] || fail "the entry page was not served"

call() {
  curl -s -w ' %{http_code}' -X POST -H "Origin: $origin" -H 'Content-Type: application/json' -d '{}' "$@" \
    "$origin/bridge/game.table"
}
games=$(call -b "$work/cookies")
[[ "$games" == *'"大樂透"'*" 200" ]] || fail "a bridge call with the cookie was answered: $games"
refused=$(call)
[[ "$refused" == *" 403" ]] || fail "a bridge call without the cookie was answered: $refused"
echo "windows_program: launch, page and bridge as expected at $origin"
