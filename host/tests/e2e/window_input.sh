#!/usr/bin/env bash
# What a person, or a page, does with the window itself leaves the desktop in
# place. "show" arrives through the system temporary folder while
# XDG_RUNTIME_DIR names a folder that is gone; a right-click opens no menu; a
# page framed in the office browser that sends the top frame elsewhere, and a
# file page or a link dropped on the window, leave the desktop painted and
# working: the bridge still opens a child web view and Space still turns
# panic on.
source "$(dirname "$0")/lib.sh"
source "$E2E_DIR/browser_lib.sh"
e2e_setup
export APPDATA="$E2E_WORK/appdata"
browser_serve_page
page="$BROWSER_ADDRESS"

BROWSER_ADDRESS="$BROWSER_LEAVING"
browser_locate office macos
export XDG_RUNTIME_DIR="$E2E_WORK/ended-session"
e2e_start "$VANTORELL_BIN"
e2e_until 30 e2e_window_exists || fail "the window was never created"
BROWSER_WINDOW="$(e2e_window)"
e2e_need_window "$BROWSER_WINDOW" "the started program"
e2e_write_trigger "$TMPDIR/mirefold-command.trigger" show
e2e_until 10 e2e_window_viewable ||
  fail "\"show\" in TMPDIR did not map the window while XDG_RUNTIME_DIR names a missing folder"
ok "with XDG_RUNTIME_DIR naming a missing folder, \"show\" is read from the system temporary folder"
e2e_until 40 e2e_rendered || fail "the page did not render"

# The web view's menu would open below and to the right of the pointer.
xdotool mousemove --sync 60 50
# At rest: still, and the same a second later, so that a page slowed by the
# machine's load has drawn all it was going to before the click.
menu_box="60 50 240 160"
at_rest() {
  browser_still $menu_box && cp "$E2E_WORK/b.rgb" "$E2E_WORK/before-menu.rgb" && sleep 1 &&
    e2e_shot "$E2E_WORK/later.rgb" && [ "$(e2e_differ later before-menu $menu_box)" = 0 ]
}
e2e_until 20 at_rest || fail "the desktop below the pointer never stood still"
xdotool click 3
# A menu opened late still shows once the box stands still again.
sleep 1
e2e_until 10 browser_still $menu_box || fail "the desktop below the pointer never stood still after the right-click"
cp "$E2E_WORK/b.rgb" "$E2E_WORK/after-menu.rgb"
changed="$(e2e_differ after-menu before-menu $menu_box)"
[ "$changed" = 0 ] || { xdotool key Escape; fail "a right-click on the desktop changed $changed pixels below the pointer"; }
ok "a right-click on the desktop opens no menu"

browser_enter_address
e2e_until 20 eval '[ "$(browser_region $BROWSER_LEAVING_COLOUR)" != none ]' || fail "the framed page never showed"
read -r fx fy fw fh <<<"$(browser_region $BROWSER_LEAVING_COLOUR)"
for target in "an empty page" "its own site"; do
  press $((fx + fw / 2)) $((fy + fh / 2))
  sleep 3
  [ "$(browser_region)" = none ] || fail "the framed page sent the window to its own site (at $(browser_region))"
  [ "$(browser_region $BROWSER_LEAVING_COLOUR)" != none ] && e2e_rendered ||
    fail "after the framed page sent the top frame to $target the desktop is gone"
done
ok "a framed page in the office browser that sends the top frame to an empty page or its own site leaves the desktop in place"

# The developer desktop, where the terminal's background tells panic.
BROWSER_ADDRESS="$page"
browser_locate
content="$BROWSER_CONTENT"
browser_restart_developer "$VANTORELL_BIN"
calm="10 13 18" panic="19 12 15" dropped="255 0 255"
e2e_until 10 eval '[ "$(browser_region $calm)" != none ]' || fail "no calm terminal on the developer desktop"
printf '<!doctype html><title>Dropped</title><style>html{background:#ff00ff}</style>' >"$E2E_WORK/dropped.html"

source_shown() { xwininfo -name "drag source" | grep -q "Map State: IsViewable"; }
# drop URI : drags URI from a small window at the top left onto the middle of
# the desktop, and waits until the drop was taken.
drop() {
  local log="$E2E_WORK/drag-$RANDOM.log" source step
  setsid "$E2E_DRAG_SOURCE" "$1" >"$log" 2>&1 &
  source=$!
  E2E_GROUPS+=("$source")
  e2e_until 10 source_shown || fail "the drag source did not show"
  xdotool mousemove --sync 100 100 mousedown 1
  for step in 1 2 3 4 5 6 7 8; do
    xdotool mousemove --sync $((100 + step * 67)) $((100 + step * 37))
    sleep 0.1
  done
  xdotool mouseup 1
  e2e_until 10 grep -q dropped "$log" || fail "the drag of $1 never ended"
  grep -qx dropped "$log" || fail "nothing took the drop of $1"
  sleep 2
  e2e_end_group "$source"
}
painted() { [ "$(browser_region $dropped)" = none ] && [ "$(browser_region $calm)" != none ] && e2e_rendered; }

drop "file://$E2E_WORK/dropped.html"
painted || fail "the dropped file page replaced the desktop (its colour at $(browser_region $dropped))"
ok "a file page dropped on the window leaves the desktop painted"
drop "$page"
[ "$(browser_region)" = none ] && painted || fail "the dropped link replaced the desktop (its colour at $(browser_region))"
ok "a link dropped on the window leaves the desktop painted"

browser_enter_address
browser_shows "$content" || fail "after the drops the address shows no child view (page at $(browser_region))"
ok "after the drops the bridge still opens a child web view"
press 100 40
xdotool key space
e2e_until 10 eval '[ "$(browser_region $panic)" != none ]' || fail "after the drops Space did not turn panic on"
ok "after the drops Space still turns panic on"
e2e_running "$APP_PID" || fail "the program ended"
e2e_stop
