#!/usr/bin/env bash
# Without the flag, the trigger file and a launcher, the program runs with its window unmapped.
source "$(dirname "$0")/lib.sh"
e2e_setup
e2e_start "$VANTORELL_BIN"

e2e_until 30 e2e_window_exists || fail "the window was never created"
win="$(e2e_window)"
sleep 3
e2e_running "$APP_PID" || fail "the program ended"
state="$(e2e_map_state "$win")"
[ "$state" = "IsUnMapped" ] || fail "the window is $state"
ok "the window stays unmapped while the program runs"
