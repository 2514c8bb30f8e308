#!/usr/bin/env bash
# An ordinary launch stays hidden; "show" in the command trigger file maps the
# window over the cover monitor of the launcher settings file, "hide" unmaps it.
source "$(dirname "$0")/lib.sh"
e2e_setup
export APPDATA="$E2E_WORK/appdata"
mkdir -p "$APPDATA/Vantorell"
printf '{"CoverMonitor":" 0:0:%s:%s\\n"}' "$E2E_WIDTH" "$E2E_HEIGHT" >"$APPDATA/Vantorell/launcher-settings.json"
trigger="$XDG_RUNTIME_DIR/mirefold-command.trigger"

e2e_start "$VANTORELL_BIN"
e2e_until 30 e2e_window_exists || fail "the window was never created"
win="$(e2e_window)"
sleep 2
[ "$(e2e_map_state "$win")" = "IsUnMapped" ] || fail "an ordinary launch showed its window"
ok "an ordinary launch keeps the window hidden"

# The map latency tool writes "hide" (already hidden: no change), then "show".
out="$("$E2E_MAP_LATENCY" "$win" "$trigger" 1 20)" || fail "no map after \"show\": $out"
e2e_until 5 e2e_geometry_is "$win" "0 0 $E2E_WIDTH $E2E_HEIGHT" ||
  fail "after show the window is at $(e2e_geometry "$win")"
[ ! -e "$trigger" ] || fail "the command trigger file is still there"
ok "\"show\" maps the window over the cover monitor ($(echo "$out" | tail -1))"

e2e_write_trigger "$trigger" ' HIDE\r\n'
e2e_until 5 e2e_state_is "$win" IsUnMapped || fail "\"HIDE\" did not unmap the window"
ok "\"hide\" unmaps it"

# A word that is no command is deleted and changes nothing.
e2e_write_trigger "$trigger" 'show now'
e2e_until 5 test ! -e "$trigger" || fail "a file that is no command was not deleted"
sleep 0.5
[ "$(e2e_map_state "$win")" = "IsUnMapped" ] || fail "\"show now\" showed the window"
ok "other words are deleted without effect"
e2e_running "$APP_PID" || fail "the program ended"
e2e_stop
