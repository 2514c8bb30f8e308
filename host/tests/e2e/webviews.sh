#!/usr/bin/env bash
# Child web views of the real shell: a remote page laid exactly where the page
# asked, in a view of its own; that page, and the same page framed inside the
# main page, get no way into the host.
source "$(dirname "$0")/lib.sh"
source "$E2E_DIR/browser_lib.sh"
browser_setup
address="$BROWSER_HOSTILE"
# The probe page takes the address from the launcher settings file.
printf '{"CoverMonitor":"%s"}' "$address" >"$APPDATA/Vantorell/launcher-settings.json"

e2e_start "$VANTORELL_WEBVIEW_PROBE_BIN" --tesk-launch-fullscreen
e2e_until 30 e2e_window_viewable || fail "the window was not mapped"
green="0 255 0" blue="0 0 255"
e2e_until 40 e2e_pixel_is 300 250 "$green" 0 || fail "the child view did not show the remote page with every attempt refused"
ok "a child view shows the remote page, which got nothing from the host"

e2e_shot "$E2E_WORK/shot.rgb"
for spot in "100 100 $green" "499 399 $green" "99 100 $blue" "100 99 $blue" "500 399 $blue" "499 400 $blue"; do
  read -r x y r g b <<<"$spot"
  [ "$(e2e_pixel "$E2E_WORK/shot.rgb" "$x" "$y")" = "$r $g $b" ] ||
    fail "pixel $x,$y is $(e2e_pixel "$E2E_WORK/shot.rgb" "$x" "$y"), not $r $g $b"
done
ok "the view covers exactly 100,100 400 x 300"

e2e_until 20 e2e_pixel_is 800 250 "$green" 0 || fail "the framed remote page reached the host"
ok "the same page framed inside the main page gets nothing either"
e2e_running "$APP_PID" || fail "the program ended"
e2e_stop
