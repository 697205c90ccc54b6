#!/usr/bin/env bash
# With no display, the desktop program ends with the fatal report and a failure status:
# no crash, no hang.
#
# without_display.sh PROGRAM
set -uo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

env -u DISPLAY -u WAYLAND_DISPLAY XDG_DATA_HOME="$work" XDG_CACHE_HOME="$work" \
  timeout 60 "$program" 2>"$work/stderr"
status=$?
cat "$work/stderr"
[ "$status" -eq 1 ] || { echo "FAIL: exit status $status, expected 1" >&2; exit 1; }
grep -q "^an error occurred while running the application" "$work/stderr" \
  || { echo "FAIL: no fatal report on standard error" >&2; exit 1; }
