#!/usr/bin/env bash
# When the web engine's page process dies, the desktop program ends with the fatal report,
# on standard error and in a message box, and a failure status: no crash, no hang.
#
# engine_failure.sh PROGRAM
set -euo pipefail

source "$(dirname "$0")/smoke_lib.sh"

start_program "$1"
wait_until_ready
# The oldest page process is the main window's.
page_process=$(pgrep -o -P "$pid" -f WebKitWebProcess) || fail "no web engine page process to end"
kill -KILL "$page_process"

reported=""
for _ in $(seq 300); do
  grep -q '^an error occurred while running the application' "$work/stderr" && reported=1 && break
  sleep 0.1
done
[ -n "$reported" ] || fail "no fatal report on standard error"

box=$(timeout 30 xdotool search --sync --onlyvisible --classname '^com\.qm73\.dealer$' | head -n1 || true)
[ -n "$box" ] || fail "no message box"
[ "$(xdotool search --onlyvisible --classname '^com\.qm73\.dealer$' | wc -l)" -eq 1 ] \
  || fail "other windows are still open beside the message box"
close_window "$box"
ended_within 15 || fail "the program did not end once the report was closed"
expect_exit_status 1
