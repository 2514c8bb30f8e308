#!/usr/bin/env bash
# The real page in the real program, driven through the X server as a person
# would: a control of the chrome pressed and then the panic key shows no
# focus ring; a minimised window does not come back on Enter; a resize and a
# drag whose pointer runs over a framed page follow it and let go at the
# release. Spots come from the same page laid out by Chromium.
E2E_WIDTH=1600 E2E_HEIGHT=980
source "$(dirname "$0")/lib.sh"
source "$E2E_DIR/browser_lib.sh"
browser_setup

# locate OS NAME=SELECTOR... : adds "name x y width height" lines to the spots
# of the office profile in that look.
locate() {
  node "$E2E_DIR/locate_spots.mjs" "$E2E_WIDTH" "$E2E_HEIGHT" office "$@" >>"$BROWSER_SPOTS" ||
    fail "could not lay the page out in Chromium"
}
centre() { local b=($(spot "$1")); echo "$((b[0] + b[2] / 2)) $((b[1] + b[3] / 2))"; }
# around NAME : the spot's box grown by 6 px on every side, where a ring would show.
around() { local b=($(spot "$1")); echo "$((b[0] - 6)) $((b[1] - 6)) $((b[2] + 12)) $((b[3] + 12))"; }

# no_ring_after_space NAME : with the focus on that control and all around it
# still, the panic key changes no pixel around it (but for a shade or two: the
# chrome's backdrop blur picks up the windows' panic colours).
no_ring_after_space() {
  local box changed
  box="$(around "$1")"
  e2e_until 10 browser_still $box || fail "the region around the $1 never stood still"
  cp "$E2E_WORK/b.rgb" "$E2E_WORK/before-space.rgb"
  xdotool key space
  # A ring drawn late by a loaded page still shows once the region stands still.
  sleep 0.6
  e2e_until 10 browser_still $box || fail "the region around the $1 never stood still after Space"
  changed="$(e2e_differ b before-space $box 12)"
  xdotool key space
  [ "$changed" = 0 ] || fail "Space drew a ring around the $1 ($changed pixels changed in $box)"
}
# press_away NAME : presses the control and lets go over the wallpaper: it takes
# the focus and does nothing. Each step waits until the page has taken it: the
# control shows its hover look under the held press, and once the pointer has
# gone it looks as it did before (a loaded page may draw the hover's end late).
press_away() {
  local box
  box="$(around "$1")"
  e2e_until 10 browser_still $box || fail "the region around the $1 never stood still"
  cp "$E2E_WORK/b.rgb" "$E2E_WORK/rest.rgb"
  xdotool mousemove --sync $(centre "$1") mousedown 1
  e2e_until 10 looks_apart $box || fail "the $1 showed no hover look under the press"
  xdotool mousemove --sync 10 500 mouseup 1
  e2e_until 10 looks_at_rest $box || fail "the $1 did not come back to its look before the press"
}
# looks_apart BOX / looks_at_rest BOX : the box stands still, and differs from
# (or matches) the picture taken before the press, but for a shade or two.
looks_apart() { browser_still "$@" && [ "$(e2e_differ b rest "$@" 12)" -gt 0 ]; }
looks_at_rest() { browser_still "$@" && [ "$(e2e_differ b rest "$@" 12)" = 0 ]; }
# no_rings_after_presses NAME... : gives the window the keyboard, then checks each control in turn.
no_rings_after_presses() {
  local name
  xdotool windowfocus --sync "$BROWSER_WINDOW"
  e2e_until 5 browser_has_focus || fail "the window did not take the keyboard"
  for name in "$@"; do
    press_away "$name"
    no_ring_after_space "$name"
  done
}

# near "X Y W H" : the framed page's colour covers that box to within 3 pixels
# (the office browser stands a little tilted).
near() {
  local got=($(browser_region)) want=($1) k d
  [ "${#got[@]}" = 4 ] || return 1
  for k in 0 1 2 3; do d=$((got[k] - want[k])); [ "${d#-}" -le 3 ] || return 1; done
}
# Opens the loopback page in the office browser; sets content to the box it shows in.
open_framed_page() {
  content="$BROWSER_CONTENT"
  browser_enter_address
  e2e_until 20 near "$content" || fail "the framed page is at $(browser_region), not $content"
}
# let_go_at "X Y W H" WHAT : the page ended up there, and stays there when the pointer moves on.
let_go_at() {
  e2e_until 5 near "$1" || fail "after a $2 over the framed page it is at $(browser_region), not $1"
  xdotool mousemove --sync 800 500 mousemove --sync 700 450
  sleep 0.5
  near "$1" || fail "a move after the $2 ended moved the window again: $(browser_region)"
}

# The first run: the macOS look. The Document window stands in front.
browser_locate office macos
locate macos "dock=[data-window-launcher=ide]" "light=#tesk-window-ide [data-window-control=maximize]" \
  "corner=#tesk-window-dashboard [data-resize-edge=se]"
browser_start "$VANTORELL_BIN"
no_rings_after_presses dock light
ok "macOS look: after a press on a Dock tile or a traffic light, Space draws no ring"

# Resize the office browser from its lower right corner inward: each move
# lands over the framed page before the corner follows.
open_framed_page
read -r cx cy <<<"$(centre corner)"
xdotool mousemove --sync "$cx" "$cy" mousedown 1
for step in 1 2 3 4 5; do xdotool mousemove --sync $((cx - step * 30)) $((cy - step * 6)); done
xdotool mouseup 1
let_go_at "$(moved "$content" 0 0 -150 -30)" resize
ok "a resize whose pointer runs over a framed page follows it and ends at the release"

# The Windows look. The taskbar button pressed is an idle window's: the
# front window's button looks the same under the pointer, and only the
# toolkit's tooltip, late on a loaded machine, told that the press was there.
browser_locate office windows
locate windows "taskbar=[data-window-launcher=terminal]" "maximize=#tesk-window-ide [data-window-control=maximize]" \
  "minimize=#tesk-window-ide [data-window-control=minimize]" "title=#tesk-window-dashboard > div" "document=#tesk-window-ide"
browser_restart "$VANTORELL_BIN" 's/"operatingSystem":"macos"/"operatingSystem":"windows"/'
no_rings_after_presses taskbar maximize
ok "Windows look: after a press on a taskbar button or a title-bar button, Space draws no ring"

# Drag the browser by its title bar down in one jump: the pointer lands over
# its own framed page before the window follows.
open_framed_page
read -r tx ty <<<"$(centre title)"
xdotool mousemove --sync "$tx" "$ty" mousedown 1 mousemove --sync $((tx + 40)) $((ty + 150)) mouseup 1
read -r ax ay aw ah <<<"$(moved "$content" 40 150 0 0)"
let_go_at "$ax $ay $aw $((ay + ah > E2E_HEIGHT - 56 ? E2E_HEIGHT - 56 - ay : ah))" drag  # the taskbar covers its foot
ok "a drag whose pointer jumps over a framed page follows it and ends at the release"

# Minimise the Document window with its title-bar button, then Enter.
read -r dx dy dw _ <<<"$(spot document)"
e2e_shot "$E2E_WORK/up.rgb"
press $(centre minimize)
# Down means most of its title bar has gone from there (the button's hover
# tint alone is not enough) and the place stands still: on a loaded machine
# the page may take the press later than one still look.
e2e_until 10 browser_settled up "$dx" "$dy" "$dw" 36 || fail "the Document window did not go down, or its place never stood still"
xdotool key Return
sleep 0.8
e2e_shot "$E2E_WORK/enter.rgb"
[ "$(e2e_differ enter b "$dx" "$dy" "$dw" 36)" = 0 ] || fail "Enter brought the minimised window back"
ok "a minimised window does not come back on Enter"
e2e_stop
