#!/usr/bin/env bash
# Under a window manager (openbox) on two monitors, DUMMY0 (primary, 1920 x
# 1080 at the origin) and DUMMY1 (1600 x 900 beside it), with a 40 px panel
# across the top of both that reserves its strut: the window covers the whole
# monitor it is shown on, panel included, also when the target changes while
# it is hidden or while it is shown.
source "$(dirname "$0")/lib.sh"
e2e_setup_two_monitors
e2e_program_files
red="255 0 0"
A="0 0 1920 1080"
B="1920 0 1600 900"

wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
strut_reserved() { xprop -root _NET_WORKAREA | grep -q "= 0, 40, $E2E_WIDTH, $((E2E_HEIGHT - 40))"; }

# The panel stands before openbox starts, which takes it over with the
# windows it finds: openbox names itself on the root window before it has
# finished starting, and a map asked for in between was never carried out.
e2e_helper "$E2E_DOCK"
e2e_until 10 e2e_pixel_is 10 10 "$red" 0 || fail "the panel is not drawn"
e2e_helper openbox
e2e_until 10 wm_running || fail "openbox did not start"
e2e_until 10 strut_reserved || fail "the panel's strut is not reserved: $(xprop -root _NET_WORKAREA)"
e2e_pixel_is 10 10 "$red" 0 || fail "openbox hid the panel"
ok "openbox keeps the top 40 px for the panel"

# covers GEOMETRY WHAT : the window lies over exactly that monitor and no
# pixel of the panel shows on it.
covers() {
  local win panel
  e2e_until 10 e2e_window_viewable || fail "$2: the window is not shown"
  win="$(e2e_window)"
  e2e_until 10 e2e_geometry_is "$win" "$1" || fail "$2: the window is at $(e2e_geometry "$win"), not $1"
  e2e_shot "$E2E_WORK/shot.rgb"
  read -r x y w _ <<<"$1"
  panel="$(e2e_box "$E2E_WORK/shot.rgb" "$red" "$x" "$y" "$w" 40)"
  [ "$panel" = none ] || fail "$2: the panel shows at $panel"
  ok "$2: covers $1, panel included"
}

e2e_start "$VANTORELL_BIN" --tesk-launch-fullscreen
e2e_until 30 e2e_window_exists || fail "the window was never created"
covers "$A" "a fullscreen launch"
e2e_until 40 e2e_rendered || fail "the page did not render"
covers "$A" "once the page has drawn"
e2e_write_trigger "$E2E_TRIGGER" hide
e2e_until 10 e2e_state_is "$(e2e_window)" IsUnMapped || fail "\"hide\" did not unmap the window"
e2e_cover '"index:1"'
e2e_write_trigger "$E2E_TRIGGER" show
covers "$B" "\"show\" on the second monitor"
e2e_stop

# The page of a fullscreen launch moves the shown window to the cover monitor.
e2e_start "$VANTORELL_BIN" --tesk-launch-fullscreen
e2e_until 30 e2e_window_exists || fail "the window was never created"
e2e_until 40 e2e_rendered || fail "the page did not render"
covers "$B" "moved to the second monitor while shown"
e2e_stop
