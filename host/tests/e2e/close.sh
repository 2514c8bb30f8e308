#!/usr/bin/env bash
# Closing the window (as a window manager's close does) ends the program with status 0.
source "$(dirname "$0")/lib.sh"
e2e_setup
e2e_start "$VANTORELL_BIN" --tesk-launch-fullscreen
e2e_until 30 e2e_window_viewable || fail "the window was not mapped"
win="$(e2e_window)"
sleep 1
e2e_close "$win" || fail "could not ask window $win to close"
e2e_wait_exit 15
[ "$E2E_STATUS" = 0 ] || fail "the program ended with status $E2E_STATUS"
ok "closing the window ends the program with status 0"

# When the shell cannot be built (here: no display to open), one line on standard error and status 101.
status=0
DISPLAY=":65000" "$VANTORELL_BIN" --tesk-launch-fullscreen >"$E2E_WORK/out.log" 2>"$E2E_WORK/err.log" || status=$?
[ "$status" = 101 ] || fail "a failed build ended with status $status"
lines="$(grep -c . "$E2E_WORK/err.log" || true)"
[ "$lines" = 1 ] || fail "expected one line on standard error, got: $(cat "$E2E_WORK/err.log")"
ok "a failed build ends with status 101 and one line: $(cat "$E2E_WORK/err.log")"
