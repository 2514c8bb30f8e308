#!/usr/bin/env bash
# A launch trigger file makes the next start a fullscreen launch and is gone
# afterwards; with the flag given it is not looked at and stays.
source "$(dirname "$0")/lib.sh"
e2e_setup
trigger="$XDG_RUNTIME_DIR/mirefold-launch.trigger"

echo "anything" >"$trigger"
e2e_start "$VANTORELL_BIN" --tesk-launch-fullscreen
e2e_until 30 e2e_window_viewable || fail "the flag gave no fullscreen launch"
[ -e "$trigger" ] || fail "the launch trigger file was taken despite the flag"
ok "with the flag the launch trigger file stays"
e2e_stop

e2e_start "$VANTORELL_BIN"
e2e_until 30 e2e_window_viewable || fail "the launch trigger gave no fullscreen launch"
win="$(e2e_window)"
e2e_until 10 e2e_geometry_is "$win" "0 0 $E2E_WIDTH $E2E_HEIGHT" ||
  fail "window geometry is $(e2e_geometry "$win")"
[ ! -e "$trigger" ] || fail "the launch trigger file is still there"
ok "the launch trigger file makes a fullscreen launch and is deleted"
e2e_stop
