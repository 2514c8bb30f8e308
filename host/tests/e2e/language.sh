#!/usr/bin/env bash
# The page receives the launcher's language from the launcher settings file, at
# start and again when the window gets the focus. Uses the language probe build,
# whose page paints the answer of load_launcher_language (fr blue, de magenta).
source "$(dirname "$0")/lib.sh"
e2e_setup
export APPDATA="$E2E_WORK/appdata"
mkdir -p "$APPDATA/Vantorell"
settings="$APPDATA/Vantorell/launcher-settings.json"
x=$((E2E_WIDTH / 2)) y=$((E2E_HEIGHT / 2))

printf '{"language":"fr","StartAtLogin":true}' >"$settings"
e2e_start "$VANTORELL_LANGUAGE_PROBE_BIN" --tesk-launch-fullscreen
e2e_until 30 e2e_window_viewable || fail "the window was not mapped"
e2e_until 30 e2e_pixel_is "$x" "$y" "0 0 255" || fail "the page did not receive \"fr\""
ok "the page receives the launcher's language \"fr\""

# Presenting the window again focuses it; the page asks afresh.
printf '{"Language":"de"}' >"$settings"
win="$(e2e_window)"
e2e_hide_then_show "$win"
e2e_until 20 e2e_pixel_is "$x" "$y" "255 0 255" || fail "the page did not pick up \"de\" on focus"
ok "a changed language reaches the page when the window is presented again"
e2e_stop
