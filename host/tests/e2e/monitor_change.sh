#!/usr/bin/env bash
# On a real X server with two monitors, DUMMY0 (primary, 1920 x 1080 at the
# origin) and DUMMY1 (1600 x 900 beside it): when the monitor that the shown
# window covers is switched off, the window covers the primary, drawn; when
# that monitor changes its mode or position, the window covers it anew. A
# hidden window stays hidden, and nothing moves when another monitor changes,
# goes or comes back (also the lost one): that waits for the next "show".
source "$(dirname "$0")/lib.sh"
e2e_setup_two_monitors
e2e_program_files
A="0 0 1920 1080"
B="1920 0 1600 900"
xrandr --newmode 1280x720_60.00 74.50 1280 1344 1472 1664 720 723 728 748 -hsync +vsync &&
  xrandr --addmode DUMMY1 1280x720_60.00 || fail "xrandr could not add a second mode to DUMMY1"
dummy1() { xrandr --output DUMMY1 "$@" || fail "xrandr --output DUMMY1 $* failed"; }

# The screen grows and shrinks with the monitors: screenshots follow it.
track_screen_size() {
  read -r E2E_WIDTH E2E_HEIGHT < <(xwininfo -root | awk '/^ *Width:/ {w=$2} /^ *Height:/ {h=$2} END {print w, h}')
}
# crop_colours SHOT X Y W H : the number of distinct colours in that box.
crop_colours() {
  convert -size "${E2E_WIDTH}x${E2E_HEIGHT}" -depth 8 "rgb:$1" -crop "$4x$5+$2+$3" +repage -format %k info:
}
# drawn X Y W H : the page shows over that whole rectangle: many colours in
# it, and more than a flat fill (the X root, the toolkit's grey, a page not
# laid out anew at this size) in its top-left and bottom-right corners.
drawn() {
  local shot="$E2E_WORK/drawn.rgb"
  track_screen_size
  e2e_shot "$shot" || return 1
  [ "$(crop_colours "$shot" "$1" "$2" "$3" "$4")" -gt 200 ] &&
    [ "$(crop_colours "$shot" "$1" "$2" 160 120)" -gt 8 ] &&
    [ "$(crop_colours "$shot" $(($1 + $3 - 160)) $(($2 + $4 - 120)) 160 120)" -gt 8 ]
}
# covers GEOMETRY WHAT : the window is shown over exactly that rectangle, drawn.
covers() {
  e2e_until 10 e2e_state_is "$win" IsViewable || fail "$2: the window is not shown"
  e2e_until 10 e2e_geometry_is "$win" "$1" || fail "$2: the window is at $(e2e_geometry "$win"), not $1"
  e2e_until 20 drawn $1 || fail "$2: the page is not drawn over $1"
  ok "$2: covers $1, drawn"
}
# stays GEOMETRY STATE WHAT : for 3 s the window keeps that place and map state.
stays() {
  local i
  for i in $(seq 15); do
    e2e_geometry_is "$win" "$1" || fail "$3: the window moved to $(e2e_geometry "$win")"
    e2e_state_is "$win" "$2" || fail "$3: the window is $(e2e_map_state "$win"), not $2"
    sleep 0.2
  done
  ok "$3: the window stays at $1, $2"
}
show_on() {
  e2e_cover "$1"
  e2e_write_trigger "$E2E_TRIGGER" show
  covers "$2" "$3"
}
hide() {
  e2e_write_trigger "$E2E_TRIGGER" hide
  e2e_until 10 e2e_state_is "$win" IsUnMapped || fail "\"hide\" did not unmap the window"
}

e2e_start "$VANTORELL_BIN"
e2e_until 30 e2e_window_exists || fail "the window was never created"
win="$(e2e_window)"
show_on '"1920:0:1600:900"' "$B" "\"show\" on the second monitor"

dummy1 --off
covers "$A" "the covered monitor switched off"
dummy1 --mode 1600x900_60.00 --pos 1920x0
stays "$A" IsViewable "the lost monitor back"
e2e_write_trigger "$E2E_TRIGGER" show
covers "$B" "the next \"show\""

dummy1 --mode 1280x720_60.00
covers "1920 0 1280 720" "the covered monitor's resolution changed"
dummy1 --pos 1920x180
covers "1920 180 1280 720" "the covered monitor moved"
# One xrandr call changes the mode and the position (two changes on the way);
# three calls in a row end where the last one put the monitor.
dummy1 --mode 1600x900_60.00 --pos 1920x0
dummy1 --mode 1280x720_60.00 --pos 1920x360
dummy1 --mode 1600x900_60.00 --pos 1920x0
covers "$B" "a burst of changes to the covered monitor"

show_on '"primary"' "$A" "\"show\" on the first monitor"
dummy1 --mode 1280x720_60.00
dummy1 --off
dummy1 --mode 1600x900_60.00 --pos 1920x0
stays "$A" IsViewable "the other monitor changed, went and came back"

e2e_cover '"1920:0:1600:900"'
e2e_write_trigger "$E2E_TRIGGER" show
covers "$B" "\"show\" on the second monitor again"
hide
dummy1 --mode 1280x720_60.00
stays "$B" IsUnMapped "hidden, the covered monitor's resolution changed"
dummy1 --off
stays "$B" IsUnMapped "hidden, the covered monitor switched off"
dummy1 --mode 1600x900_60.00 --pos 1920x0
stays "$B" IsUnMapped "hidden, the monitor back"
e2e_write_trigger "$E2E_TRIGGER" show
covers "$B" "\"show\" after all that"
e2e_running "$APP_PID" || fail "the program ended"
e2e_stop
