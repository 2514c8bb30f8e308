#!/usr/bin/env bash
# The real page in the real program. In the office profile a web tab is an
# inline frame inside the main page: a remote page framed there gets nothing
# from the host. In the developer profile an address typed into the browser
# shows that page in a child web view laid exactly over the browser's content
# area, which follows a drag and a resize; a fake tab or minimising parks it,
# and restoring brings it back; closing the tab ends the view and its web
# process. When a view's web process dies, the program lives on, the dead view
# takes no more input, and the browser says it could not render the page.
source "$(dirname "$0")/lib.sh"
source "$E2E_DIR/browser_lib.sh"
browser_setup
page="$BROWSER_ADDRESS"
web_processes() { for p in $(e2e_group_pids "$APP_PID"); do [ "$(cat "/proc/$p/comm" 2>/dev/null)" = WebKitWebProces ] && echo "$p"; done; return 0; }

# A first run: the office profile with the macOS look.
BROWSER_ADDRESS="$BROWSER_HOSTILE"
browser_locate office macos
browser_start "$VANTORELL_BIN"
before="$(web_processes | wc -l)"
browser_enter_address
# Green must cover the frame's box on the screen.
green="0 255 0" red="255 0 0"
framed_green() { browser_over_frame "$(browser_region $green)"; }
e2e_until 20 framed_green ||
  fail "the framed page is not green over its frame at $(browser_frame_box) (green at $(browser_region $green), red at $(browser_region $red))"
[ "$(web_processes | wc -l)" = "$before" ] || fail "the office browser started a web process of its own"
ok "in the office profile the remote page, framed inside the main page, gets nothing from the host"

BROWSER_ADDRESS="$page"
browser_locate
content="$BROWSER_CONTENT"
browser_restart_developer "$VANTORELL_BIN"
browser_enter_address
browser_shows "$content" || fail "the page shows at $(browser_region), not over the content area at $content"
ok "a typed address shows the page in a child view exactly over the content area ($content)"

# Drag by the title bar: 60 right, 40 down.
read -r tx ty <<<"$(spot title)"
xdotool mousemove --sync "$tx" "$ty" mousedown 1
for step in 1 2 3 4 5 6; do xdotool mousemove --sync $((tx + step * 10)) $((ty + step * 20 / 3)); done
xdotool mousemove --sync $((tx + 60)) $((ty + 40)) mouseup 1
after_drag="$(moved "$content" 60 40 0 0)"
browser_shows "$after_drag" || fail "after a drag the page is at $(browser_region), not $after_drag"
ok "the view follows a drag ($after_drag)"

# Resize by the top-right handle (the view covers the lower corners): 80
# narrower and 30 lower at the top.
read -r rx ry <<<"$(spot resize)"
rx=$((rx + 60)) ry=$((ry + 40))
xdotool mousemove --sync "$rx" "$ry" mousedown 1
for step in 1 2 3 4; do xdotool mousemove --sync $((rx - step * 20)) $((ry + step * 7)); done
xdotool mousemove --sync $((rx - 80)) $((ry + 30)) mouseup 1
after_resize="$(moved "$after_drag" 0 30 -80 -30)"
browser_shows "$after_resize" || fail "after a resize the page is at $(browser_region), not $after_resize"
ok "the view follows a resize ($after_resize)"
dx=60 dy=70  # where the frame's top-left corner went
at() { local p=($(spot "$1")); echo "$((p[0] + dx + ${2:-0})) $((p[1] + dy))"; }

press $(at fake)
browser_shows none || fail "with a fake tab selected the page still shows at $(browser_region)"
press $(at web)
browser_shows "$after_resize" || fail "back on the web tab the page is at $(browser_region)"
ok "selecting a fake tab hides the view; the web tab brings it back"

press $(at minimize -80)
browser_shows none || fail "the minimised browser still shows the page at $(browser_region)"
press $(spot launcher)
browser_shows "$after_resize" || fail "restored, the page is at $(browser_region)"
ok "minimising parks the view; restoring shows it again where it was"

before="$(web_processes | wc -l)"
press $(at close)
browser_shows none || fail "the closed tab's page still shows at $(browser_region)"
e2e_until 10 test "$(web_processes | wc -l)" -lt "$before" || fail "the closed view's web process is still running ($(web_processes | wc -l) of $before)"
ok "closing the tab closes the view and ends its web process ($before web processes, then $(web_processes | wc -l))"

# The fake tab now selected takes the address and becomes a web tab; its
# view's web process is the one that comes with it.
before="$(web_processes | sort)"
browser_enter_address "$dx" "$dy" -80
browser_shows "$after_resize" || fail "the address typed into a fake tab shows at $(browser_region), not $after_resize"
child="$(comm -13 <(echo "$before") <(web_processes | sort))"
[ "$(wc -w <<<"$child")" = 1 ] || fail "expected one new web process for the view, found: ${child:-none}"
kill -KILL "$child"
e2e_until 10 eval '! grep -qw "$child" <<<"$(e2e_group_pids "$APP_PID")"' || fail "the view's web process $child did not end"
browser_shows none || fail "the dead view's page still shows at $(browser_region)"
e2e_running "$APP_PID" || fail "the program ended with its child view's web process"
ok "killing the view's web process leaves the program running"

# On a fake tab the dead view must not stand over the page: the wheel scrolls it.
read -r cx cy cw ch <<<"$after_resize"
press $(at fake)
content_still() { e2e_shot "$E2E_WORK/still.rgb" && e2e_shot "$E2E_WORK/again.rgb" && [ "$(e2e_differ again still $after_resize)" = 0 ]; }
e2e_until 10 content_still || fail "the fake tab's page never stood still"
scrolled() {
  xdotool mousemove --sync $((cx + cw / 2)) $((cy + ch / 2)) click 5
  e2e_shot "$E2E_WORK/wheel.rgb" && [ "$(e2e_differ wheel still $after_resize)" -gt 1000 ]
}
e2e_until 10 scrolled || fail "the wheel does not scroll the fake tab's page under the dead view"
ok "the dead view takes no input over a fake tab"

# Back on its tab the next pass fails on the dead view: the native panel
# stands at the foot of the content area with the failure title and the
# operations' answer. The two engines draw with different fonts, so its lines
# are compared with Chromium's widths of the same texts within a quarter.
press $(at web)
read -r title_width message_width <<<"$(spot errorwidths)"
# The panel, #000000b3 over the white host element, is 76 76 76 inside its
# border. Its foot may stand a pixel higher than the view's: the view's box is
# the content area's rounded. Its edges are read through its middle row and
# column: a smoothed pixel of a rounded corner can have the fill's colour too.
panel_lines=""
panel_box() {
  local a r c
  a=($(node "$E2E_DIR/pixels.mjs" "$E2E_WORK/panel.rgb" "$E2E_WIDTH" "$E2E_HEIGHT" box 76 76 76 $after_resize))
  [ "${a[0]}" != none ] || return 1
  r=($(node "$E2E_DIR/pixels.mjs" "$E2E_WORK/panel.rgb" "$E2E_WIDTH" "$E2E_HEIGHT" box 76 76 76 $cx $((a[1] + a[3] / 2)) $cw 1))
  c=($(node "$E2E_DIR/pixels.mjs" "$E2E_WORK/panel.rgb" "$E2E_WIDTH" "$E2E_HEIGHT" box 76 76 76 $((a[0] + a[2] / 2)) $cy 1 $ch))
  [ "${r[0]}" != none ] && [ "${c[0]}" != none ] && echo "${r[0]} ${c[1]} ${r[2]} ${c[3]}"
}
panel_says_failure() {
  local b foot
  e2e_shot "$E2E_WORK/panel.rgb" || return 1
  b=($(panel_box)) || return 1
  [ "${b[0]} ${b[2]}" = "$((cx + 21)) $((cw - 42))" ] || return 1
  foot=$((cy + ch - 21 - b[1] - b[3]))
  [ "$foot" -ge 0 ] && [ "$foot" -le 1 ] || return 1
  panel_lines="$(node "$E2E_DIR/pixels.mjs" "$E2E_WORK/panel.rgb" "$E2E_WIDTH" "$E2E_HEIGHT" \
    lines 140 $((b[0] + 15)) $((b[1] + 1)) $((b[2] - 30)) $((b[3] - 2)))"
  awk -v t="$title_width" -v m="$message_width" 'NR == 1 {a = $3} NR == 2 {b = $3} END {
    exit !(NR == 2 && a >= 0.8 * t && a <= 1.25 * t && b >= 0.8 * m && b <= 1.25 * m)}' <<<"$panel_lines"
}
e2e_until 10 panel_says_failure ||
  fail "no native panel with the failure title ($title_width px) and the crash message ($message_width px) at the foot of the content area (lines: $(tr '\n' ';' <<<"$panel_lines"))"
[ "$(browser_region)" = none ] || fail "the dead view shows again at $(browser_region)"
e2e_running "$APP_PID" || fail "the program ended"
ok "the browser shows that it could not render the page, with the view's failure"
e2e_stop
