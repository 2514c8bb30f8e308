#!/usr/bin/env bash
# Latency from a pointer move that drags the developer browser's window to its
# child web view standing at the new place (p50 and p99 over a drag), with the
# window frame drawn by the page timed beside it: the real program under Xvfb,
# a loopback page typed into the browser.
#   bash host/bench/drag_latency.sh [MOVES]      (after building build/host and web/dist)
root="$(cd "$(dirname "$0")/../.." && pwd)"
export VANTORELL_BIN="${VANTORELL_BIN:-$root/build/host/vantorell}"
export E2E_CLOSE_WINDOW="${E2E_CLOSE_WINDOW:-$root/build/host/e2e_close_window}"
drag="${BENCH_DRAG_LATENCY:-$root/build/host/bench_drag_latency}"
moves="${1:-100}"
source "$root/host/tests/e2e/lib.sh"
source "$root/host/tests/e2e/browser_lib.sh"
[ -x "$drag" ] || fail "no $drag (cmake --build build/host --target bench_drag_latency)"
e2e_setup
export APPDATA="$E2E_WORK/appdata"
mkdir -p "$APPDATA/Vantorell"

browser_serve_page
browser_locate
browser_start "$VANTORELL_BIN"
browser_restart_developer "$VANTORELL_BIN"
browser_enter_address
browser_shows "$BROWSER_CONTENT" || fail "the page shows at $(browser_region), not over the content area at $BROWSER_CONTENT"
read -r tx ty <<<"$(spot title)"
read -r cx cy _ <<<"$BROWSER_CONTENT"
read -r fx _ <<<"$(spot framebox)"
"$drag" "$tx" "$ty" "$cx" "$cy" "$fx" "$BROWSER_COLOUR" "$moves" || fail "the drag could not be timed"
e2e_stop
