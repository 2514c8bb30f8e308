#!/usr/bin/env bash
# Lists that overflow show a scroll bar that stays in place, as the page's web
# view draws it on the other platform: not the toolkit's overlay bar, which is
# a thin thumb over the content that shows again and fades out whenever the
# content changes. Uses the scroll bar probe build: a white 200 x 200 list at
# 40 40 whose rows overflow it five times.
source "$(dirname "$0")/lib.sh"
e2e_setup

e2e_start "$VANTORELL_SCROLLBAR_PROBE_BIN" --tesk-launch-fullscreen
e2e_until 30 e2e_window_viewable || fail "the window was not mapped"
e2e_until 30 e2e_pixel_is 140 140 "255 255 255" || fail "the probe page did not paint its list"
# Long after the load, when an overlay bar has faded: the bar's track runs the
# list's whole height at its right edge (the thumb is at the top), the content
# beside it is white.
sleep 3
e2e_shot "$E2E_WORK/list.rgb"
track="$(e2e_pixel "$E2E_WORK/list.rgb" 236 225)"
[ "$track" != "255 255 255" ] || fail "no scroll bar track at the list's right edge (the pixel is white)"
[ "$(e2e_pixel "$E2E_WORK/list.rgb" 200 225)" = "255 255 255" ] || fail "the list's content is not white beside its scroll bar"
ok "an overflowing list shows a scroll bar that stays in place (its track: $track)"
e2e_stop
