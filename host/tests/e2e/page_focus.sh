#!/usr/bin/env bash
# The page loaded again while the window is shown but another program has the
# keyboard takes the keys once the window has it again, with no click: the
# new page's view is the window's focus widget as the old one was. An
# ordinary launch, shown by "show": the page itself then presents nothing at
# its start, which would take the keyboard back by itself.
source "$(dirname "$0")/lib.sh"
e2e_setup
e2e_program_files
printf '{"Language":"en"}' >"$E2E_SETTINGS"

# The keyboard is on that window.
has_keyboard() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$(($1))" ]; }
# still : the screen is the same in two shots 0.3 s apart (b.rgb the last).
still() { e2e_shot "$E2E_WORK/a.rgb" && sleep 0.3 && e2e_shot "$E2E_WORK/b.rgb" && [ "$(screen_differs a b)" = 0 ]; }
screen_differs() { node "$E2E_DIR/pixels.mjs" "$E2E_WORK/$1.rgb" "$E2E_WIDTH" "$E2E_HEIGHT" differ "$E2E_WORK/$2.rgb" 0 0 "$E2E_WIDTH" "$E2E_HEIGHT" 12; }
light() { node "$E2E_DIR/pixels.mjs" "$E2E_WORK/b.rgb" "$E2E_WIDTH" "$E2E_HEIGHT" light 200; }
# The office desktop of the first start has the Document window in front,
# its white page some 280,000 light pixels on this screen. The settings
# drawer dims all of it under its backdrop (white at 60 %) and covers the
# right edge: only the drawer's own text stays light. Counting light pixels
# holds whatever the page draws late (the wallpaper, the icons): none of
# that is light.
drawer_open() { still && [ "$(light)" -lt 20000 ]; }
drawer_closed() { still && [ "$(light)" -gt 150000 ]; }
# settings_key_works WHAT : Ctrl+Comma opens the drawer, and again closes it.
settings_key_works() {
  e2e_until 30 drawer_closed || fail "$1: the desktop never stood still with its Document window drawn"
  xdotool key --clearmodifiers ctrl+comma
  e2e_until 10 drawer_open || fail "$1: Ctrl+Comma did not open the settings drawer"
  xdotool key --clearmodifiers ctrl+comma
  e2e_until 10 drawer_closed || fail "$1: Ctrl+Comma did not close the settings drawer"
}

e2e_start "$VANTORELL_BIN"
e2e_until 30 e2e_window_exists || fail "the window was never created"
win="$(e2e_window)"
e2e_write_trigger "$E2E_TRIGGER" show
e2e_until 30 e2e_window_viewable || fail "\"show\" did not map the window"
e2e_until 60 e2e_rendered || fail "the page did not render"
e2e_until 10 has_keyboard "$win" || fail "the shown window did not take the keyboard"
settings_key_works "before the page was loaded again"

# Another program takes the keyboard; its window lies below ours, so that the
# screen still shows only the desktop.
e2e_helper "$E2E_DRAG_SOURCE" file:///dev/null
other_window() { xdotool search --name '^drag source$' 2>/dev/null | head -1; }
other_came() { [ -n "$(other_window)" ]; }
e2e_until 20 other_came || fail "the other program's window did not come"
other="$(other_window)"
xdotool windowraise "$win"
xdotool windowfocus --sync "$other"
e2e_until 10 has_keyboard "$other" || fail "the other program did not take the keyboard"

old="$(pgrep -g "$APP_PID" -x WebKitWebProces | head -1)"
[ -n "$old" ] || fail "no web process"
e2e_kill_tool "$old" appears 0 90 WATCH
e2e_kill_tool_go
kill -KILL "$old"
wait "$E2E_KILLER" || fail "the desktop was not drawn again after the page's process ended: $(cat "$E2E_WORK/timing")"
grep -q "the page's web process crashed; loading the page again" "$E2E_WORK/app.log" ||
  fail "the program did not say that the page's process ended: $(cat "$E2E_WORK/app.log")"
has_keyboard "$other" || fail "the page loaded again took the keyboard from the other program"

xdotool windowfocus --sync "$win"
e2e_until 10 has_keyboard "$win" || fail "the window did not take the keyboard back"
settings_key_works "after the page was loaded again"
ok "the page loaded again while another program had the keyboard takes the keys once the window has it again"
