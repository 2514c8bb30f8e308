#!/usr/bin/env bash
# A fullscreen launch maps one undecorated window over the whole screen and the page renders in it.
source "$(dirname "$0")/lib.sh"
e2e_setup
e2e_start "$VANTORELL_BIN" --tesk-launch-fullscreen

e2e_until 30 e2e_window_viewable || fail "the window was not mapped"
win="$(e2e_window)"
tree="$(xwininfo -root -children)"
count="$(awk '/"Vantorell": \(/ && !/ 10x10\+/' <<<"$tree" | wc -l)"
[ "$count" = 1 ] || fail "expected one window, found $count"
ok "one window is mapped"

e2e_until 10 e2e_geometry_is "$win" "0 0 $E2E_WIDTH $E2E_HEIGHT" ||
  fail "window geometry is $(e2e_geometry "$win"), not the whole screen"
ok "the window covers the screen ($(e2e_geometry "$win"))"

# Motif hints: flags 0x3 (functions and decorations given), functions move and
# close only (no resize, minimise or maximise), no decorations.
hints="$(xprop -id "$win" _MOTIF_WM_HINTS)"
grep -Eq '= 0x3, 0x24, 0x0' <<<"$hints" || fail "window asks for decorations or more functions: $hints"
ok "the window is undecorated; the system may move and close it but not resize, minimise or maximise it"

size="$E2E_WIDTH by $E2E_HEIGHT"
hints="$(xprop -id "$win" WM_NORMAL_HINTS)"
grep -q "minimum size: $size" <<<"$hints" && grep -q "maximum size: $size" <<<"$hints" ||
  fail "the system may resize the window: $hints"
ok "the window's size is fixed for the system"

xprop -id "$win" -f _NET_WM_ICON 32c _NET_WM_ICON >"$E2E_WORK/icon.txt"
grep -q "= 256, 256, " "$E2E_WORK/icon.txt" || fail "no 256 x 256 window icon"
ok "the window carries the 256 x 256 default icon"

e2e_until 40 e2e_rendered || fail "the page did not render ($(e2e_colours "$E2E_WORK/page.rgb") colours)"
ok "the page renders ($(e2e_colours "$E2E_WORK/page.rgb") colours on screen)"
