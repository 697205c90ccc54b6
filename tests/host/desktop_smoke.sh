#!/usr/bin/env bash
# Starts the desktop program on a virtual display, waits until its page reports the home
# screen ready, checks the main window (size, title, fixed size, icon) and, when the page
# opened one, the print window, takes a screenshot, then closes the windows one by one:
# the program must end with the last of them.
# With --fixture the page is the test's own: it opens a print window titled 列印 and
# stores a value, which must land in the per-user profile.
# Prints the time to the ready report and the memory of the program and its web engine.
#
# desktop_smoke.sh PROGRAM SCREENSHOT [--fixture]
set -euo pipefail

source "$(dirname "$0")/smoke_lib.sh"

program=$1
screenshot=$2
fixture=${3:-}
print_title=""
[ "$fixture" = "--fixture" ] && print_title="列印"

start_program "$program"
wait_until_ready

# The main window is the one with the application's title, exactly.
main=$(window_with_title '彩瑤星')
[ -n "$main" ] || fail "no visible window titled 彩瑤星"

[ "$(geometry "$main")" = "1152x864" ] || fail "the main window is $(geometry "$main"), not 1152x864"
hints=$(xprop -id "$main" WM_NORMAL_HINTS)
grep -q "minimum size: 1152 by 864" <<<"$hints" && grep -q "maximum size: 1152 by 864" <<<"$hints" \
  || fail "the main window can be resized: $hints"
xprop -id "$main" _NET_WM_NAME | grep -q '= "彩瑤星"' || fail "the title is $(xprop -id "$main" _NET_WM_NAME)"
xprop -id "$main" WM_CLASS | grep -q '"com.qm73.dealer"' || fail "window class $(xprop -id "$main" WM_CLASS)"
icons=$(xprop -id "$main" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')
# X11 windows carry the small sizes; GDK leaves the 256 px image to the desktop entry's icon.
for size in 16 24 32 48 64; do
  grep -q "Icon ($size x $size)" <<<"$icons" || fail "the window has no ${size}px icon: $icons"
done

if [ -n "$print_title" ]; then
  printing=$(timeout 30 xdotool search --sync --onlyvisible --name "^$print_title\$" | head -n1 || true)
  [ -n "$printing" ] || fail "no visible print window titled $print_title"
  [ "$(geometry "$printing")" = "800x600" ] || fail "the print window is $(geometry "$printing"), not 800x600"
  count=$(xdotool search --onlyvisible --name "^$print_title\$" | wc -l)
  [ "$count" -eq 1 ] || fail "$count print windows are open, not 1"
  # There is no window manager to place it: move it off the main window for the picture.
  xdotool windowmove "$printing" 1160 0
fi

import -window root "$screenshot"

rss_kb=$(ps -o rss= -p "$pid" | tr -d ' ')
engine_kb=$(ps -o rss= --ppid "$pid" | awk '{s += $1} END {print s + 0}')
echo "ready after ${ready_ms} ms; memory: program ${rss_kb} KiB, web engine processes ${engine_kb} KiB"
echo "screenshot: $screenshot"

# Closing a window as the user does: the program lives while any window is open.
close_window "$main"
if [ -n "$print_title" ]; then
  ended_within 2 && fail "closing the main window ended the program while the print window was open"
  close_window "$printing"
fi
ended_within 15 || fail "the program did not end when its last window closed"
expect_exit_status 0
if [ -n "$fixture" ]; then
  find "$XDG_DATA_HOME/com.qm73.dealer" -path '*localstorage*' -type f 2>/dev/null | grep -q . \
    || fail "nothing the page stored is in the profile under $XDG_DATA_HOME/com.qm73.dealer"
fi
