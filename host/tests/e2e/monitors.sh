#!/usr/bin/env bash
# On a real X server with two monitors, DUMMY0 (primary, 1920 x 1080 at the
# origin) and DUMMY1 (1600 x 900 beside it): "show" covers exactly the monitor
# that the launcher settings name, in every target form; a target that names no
# monitor, or a monitor that was switched off, gives the primary; a fullscreen
# launch covers the primary; a page gets both monitors in the monitor list.
source "$(dirname "$0")/lib.sh"
e2e_setup_two_monitors
e2e_program_files
A="0 0 1920 1080"
B="1920 0 1600 900"

# show_on COVER_JSON GEOMETRY WHAT : hide, set the cover monitor, show, and
# check where the window went.
show_on() {
  e2e_write_trigger "$E2E_TRIGGER" hide
  e2e_until 10 e2e_state_is "$win" IsUnMapped || fail "\"hide\" did not unmap the window"
  e2e_cover "$1"
  e2e_write_trigger "$E2E_TRIGGER" show
  e2e_until 10 e2e_window_viewable || fail "$3: \"show\" did not map the window"
  e2e_until 10 e2e_geometry_is "$win" "$2" || fail "$3: the window is at $(e2e_geometry "$win"), not $2"
  ok "$3: covers $2"
}

e2e_start "$VANTORELL_BIN"
e2e_until 30 e2e_window_exists || fail "the window was never created"
win="$(e2e_window)"

# Each case moves the window away from where the one before left it.
show_on '"1920:0:1600:900"' "$B" "a monitor id names the second monitor"
show_on '"primary"' "$A" "\"primary\""
show_on '"geom:2000:100:400:300"' "$B" "a logical rectangle whose centre lies on the second monitor"
show_on '"current"' "$A" "the settings file's \"current\""
show_on '"index:1"' "$B" "\"index:1\""
show_on '"index:0"' "$A" "\"index:0\""
show_on '"name:DUMMY1"' "$B" "the second monitor's name"
show_on 'null' "$A" "no cover monitor"
show_on '"geom:2400:950:200:100"' "$B" "a rectangle below every monitor, mirrored onto the second"
show_on '"name:dummy1"' "$A" "a name in other letter case names no monitor"
show_on '"index:+1"' "$B" "\"index:+1\""
show_on '"index:2"' "$A" "an index past the list"
show_on '"1920:0:1600:900"' "$B" "the monitor id again"
show_on '"1920:0:1600:0900"' "$A" "a monitor id with a leading zero names no monitor"
show_on '" 1920:0:1600:900\n"' "$B" "a monitor id among blanks, which the settings read trims"
show_on '"Current"' "$A" "\"Current\" in other letter case names no monitor"
show_on '"1920:0:1600:900"' "$B" "the window is back on the second monitor"

# The second monitor goes away while the window covers it.
xrandr --output DUMMY1 --off || fail "xrandr could not switch DUMMY1 off"
e2e_until 10 test "$(xrandr --listmonitors | head -1)" = "Monitors: 1" || fail "DUMMY1 is still listed"
show_on '"1920:0:1600:900"' "$A" "the id of a monitor that was switched off"
show_on '"name:DUMMY1"' "$A" "the name of a monitor that was switched off"
e2e_running "$APP_PID" || fail "the program ended"
ok "the program keeps running after a monitor went away"
e2e_stop

# Bring the second monitor back for the launches below.
xrandr --output DUMMY1 --mode 1600x900_60.00 --pos 1920x0 || fail "xrandr could not switch DUMMY1 on again"
e2e_until 10 test "$(xrandr --listmonitors | head -1)" = "Monitors: 2" || fail "DUMMY1 did not come back"

# A fullscreen launch covers the primary; with no cover monitor the page presents it there too.
rm -f "$E2E_SETTINGS"
e2e_start "$VANTORELL_BIN" --tesk-launch-fullscreen
e2e_until 30 e2e_window_viewable || fail "the fullscreen launch mapped no window"
win="$(e2e_window)"
e2e_until 10 e2e_geometry_is "$win" "$A" || fail "a fullscreen launch is at $(e2e_geometry "$win")"
e2e_until 40 e2e_rendered || fail "the page did not render"
e2e_geometry_is "$win" "$A" || fail "the page moved the window to $(e2e_geometry "$win")"
ok "a fullscreen launch covers the primary monitor"
e2e_stop

# The page of a fullscreen launch presents the window on the launcher's cover monitor.
e2e_cover '"index:1"'
e2e_start "$VANTORELL_BIN" --tesk-launch-fullscreen
e2e_until 30 e2e_window_viewable || fail "the fullscreen launch mapped no window"
win="$(e2e_window)"
e2e_until 40 e2e_geometry_is "$win" "$B" || fail "the page left the window at $(e2e_geometry "$win")"
ok "the page of a fullscreen launch moves the window to the cover monitor"
e2e_stop

# The monitor list as a page receives it through the bridge: the probe page
# saves the answer as the cover monitor text, where this test reads it.
want='[{"id":"0:0:1920:1080","label":"DUMMY0 (Primary)"},{"id":"1920:0:1600:900","label":"DUMMY1"}]'
e2e_cover null
e2e_start "$VANTORELL_MONITOR_PROBE_BIN" --tesk-launch-fullscreen
e2e_until 30 e2e_window_viewable || fail "the monitor probe mapped no window"
e2e_until 30 e2e_listed_is "$want" || fail "the page got the monitor list $(e2e_listed), not $want"
ok "a page gets both monitors with their ids and labels, the primary marked: $want"
e2e_stop

# With the toolkit scaling every monitor by 2, ids and placement stay in
# physical pixels while "geom:" speaks logical ones (the second monitor's
# logical left edge is 960).
export GDK_SCALE=2
e2e_cover null
e2e_start "$VANTORELL_MONITOR_PROBE_BIN" --tesk-launch-fullscreen
e2e_until 30 e2e_window_viewable || fail "the monitor probe mapped no window at scale 2"
e2e_until 30 e2e_listed_is "$want" || fail "at scale 2 the page got the monitor list $(e2e_listed), not $want"
ok "at scale 2 the monitor list keeps physical ids"
e2e_stop
e2e_start "$VANTORELL_BIN"
e2e_until 30 e2e_window_exists || fail "the window was never created at scale 2"
win="$(e2e_window)"
show_on '"geom:1000:50:200:100"' "$B" "at scale 2, a logical rectangle on the second monitor"
show_on '"primary"' "$A" "at scale 2, \"primary\""
e2e_stop
