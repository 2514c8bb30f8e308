#!/usr/bin/env bash
# FIFOs at the command trigger path and at the launcher settings path hold up
# neither the trigger poller nor the event loop: the page still gets its
# answer, and once the trigger FIFO is gone real "hide" and "show" files are
# taken. Uses the language probe build (fr blue, null grey).
source "$(dirname "$0")/lib.sh"
e2e_setup
export APPDATA="$E2E_WORK/appdata"
mkdir -p "$APPDATA/Vantorell"
settings="$APPDATA/Vantorell/launcher-settings.json"
trigger="$XDG_RUNTIME_DIR/mirefold-command.trigger"
x=$((E2E_WIDTH / 2)) y=$((E2E_HEIGHT / 2))

mkfifo "$settings" "$trigger"
e2e_start "$VANTORELL_LANGUAGE_PROBE_BIN" --tesk-launch-fullscreen
e2e_until 30 e2e_window_viewable || fail "the window was not mapped"
e2e_until 30 e2e_pixel_is "$x" "$y" "128 128 128" || fail "the page got no answer with a FIFO as settings file"
ok "the page's language query is answered (null) with a FIFO at the settings path"

# A second is five checks of the poller with the FIFO standing at its path.
sleep 1
[ -p "$trigger" ] || fail "the FIFO at the trigger path was taken away"
rm "$trigger"
win="$(e2e_window)"
# The cover monitor is read from the settings FIFO: none, so the primary monitor.
e2e_hide_then_show "$win"
e2e_until 5 e2e_geometry_is "$win" "0 0 $E2E_WIDTH $E2E_HEIGHT" ||
  fail "after show the window is at $(e2e_geometry "$win")"
ok "after a FIFO at the trigger path, real \"hide\" and \"show\" files are taken"

rm "$settings"
printf '{"Language":"fr"}' >"$settings"
e2e_hide_then_show "$win"
e2e_until 20 e2e_pixel_is "$x" "$y" "0 0 255" || fail "the page did not get \"fr\" once the FIFO was gone"
ok "with a real settings file in its place the page gets \"fr\""
e2e_running "$APP_PID" || fail "the program ended"
e2e_stop
