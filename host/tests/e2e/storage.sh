#!/usr/bin/env bash
# The page's local storage survives a restart; the bridge answers as its contract says.
# Uses the probe build: left half blue on a first run, yellow after; right half green when
# the bridge checks passed.
source "$(dirname "$0")/lib.sh"
e2e_setup
half=$((E2E_WIDTH / 2))
left_x=$((half / 2)) right_x=$((half + half / 2)) mid_y=$((E2E_HEIGHT / 2))

e2e_start "$VANTORELL_PROBE_BIN" --tesk-launch-fullscreen
e2e_until 30 e2e_window_viewable || fail "the window was not mapped"
e2e_until 30 e2e_pixel_is "$right_x" "$mid_y" "0 255 0" || fail "bridge checks failed (right half not green)"
ok "bridge: frozen global, not-found text, capability refusal, sender check"
e2e_pixel_is "$left_x" "$mid_y" "0 0 255" || fail "first run not seen as first"
ok "first run stores its count"

win="$(e2e_window)"
e2e_close "$win" || fail "could not ask window $win to close"
e2e_wait_exit 15
[ "$E2E_STATUS" = 0 ] || fail "first run ended with $E2E_STATUS"

e2e_start "$VANTORELL_PROBE_BIN" --tesk-launch-fullscreen
e2e_until 30 e2e_window_viewable || fail "the window was not mapped on the second run"
e2e_until 30 e2e_pixel_is "$left_x" "$mid_y" "255 255 0" || fail "the stored count did not survive the restart"
ok "local storage survives a restart"

# The real page keeps its configuration record in the data folder named by the identifier.
e2e_close "$(e2e_window)" || fail "could not close the probe"
e2e_wait_exit 15
store="$XDG_DATA_HOME/app.vantorell.desktop/localstorage"
e2e_start "$VANTORELL_BIN" --tesk-launch-fullscreen
e2e_until 30 e2e_window_viewable || fail "the window was not mapped"
has_config() { grep -rqa "mirefold-config" "$store"; }
e2e_until 30 has_config || fail "the page's configuration is not in $store"
win="$(e2e_window)"
e2e_close "$win" || fail "could not ask window $win to close"
e2e_wait_exit 15
[ "$E2E_STATUS" = 0 ] || fail "the real page's run ended with $E2E_STATUS"
has_config || fail "the page's configuration is gone after the program ended"
ok "the page's configuration record is kept under app.vantorell.desktop"
