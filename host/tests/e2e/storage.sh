#!/usr/bin/env bash
# The page's local storage survives a restart; the bridge answers as its contract says.
# First the probe build: left half blue on a first run, yellow after; right half green when
# the bridge checks passed. Then the real page, whose stored configuration record is read
# from the web view's local-storage database.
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

e2e_close "$(e2e_window)" || fail "could not close the probe"
e2e_wait_exit 15
[ "$E2E_STATUS" = 0 ] || fail "the probe's second run ended with $E2E_STATUS"

stored_language_is() { e2e_stored_config | grep -q "\"language\":\"$1\""; }

# First run: the launcher settings file says French; the page takes the
# language over and stores it in its record.
export APPDATA="$E2E_WORK/appdata"
mkdir -p "$APPDATA/Vantorell"
printf '{"Language":"fr"}' >"$APPDATA/Vantorell/launcher-settings.json"
e2e_start "$VANTORELL_BIN" --tesk-launch-fullscreen
e2e_until 30 e2e_window_viewable || fail "the window was not mapped"
e2e_until 40 e2e_rendered || fail "the page did not render"
e2e_until 30 stored_language_is fr || fail "the stored record never said \"fr\": $(e2e_stored_config || echo none)"
e2e_close "$(e2e_window)" || fail "could not close the window"
e2e_wait_exit 15
[ "$E2E_STATUS" = 0 ] || fail "the real page's first run ended with $E2E_STATUS"
stored_language_is fr || fail "after the first run the record is $(e2e_stored_config || echo gone)"
first="$(e2e_stored_config)"
ok "a launcher language \"fr\" lands in the page's stored record: $first"

# Second run without a settings file: the host answers no language, so the
# page keeps what it reloads from storage, and saves it again after its first
# render. Had the storage been lost it would save the defaults ("en").
rm "$APPDATA/Vantorell/launcher-settings.json"
e2e_start "$VANTORELL_BIN" --tesk-launch-fullscreen
e2e_until 30 e2e_window_viewable || fail "the window was not mapped on the second run"
e2e_until 40 e2e_rendered || fail "the page did not render on the second run"
sleep 2
e2e_close "$(e2e_window)" || fail "could not close the window"
e2e_wait_exit 15
[ "$E2E_STATUS" = 0 ] || fail "the real page's second run ended with $E2E_STATUS"
[ "$(e2e_stored_config)" = "$first" ] || fail "after a restart the record is $(e2e_stored_config || echo gone)"
ok "the page's stored configuration survives a restart"
