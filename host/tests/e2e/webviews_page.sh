#!/usr/bin/env bash
# The real page in the real program: an address typed into the developer
# browser shows that page in a child web view laid exactly over the browser's
# content area, which follows a drag and a resize; a fake tab or minimising
# parks it, and restoring brings it back; closing the tab ends the view and
# its web process.
source "$(dirname "$0")/lib.sh"
e2e_setup
export APPDATA="$E2E_WORK/appdata"
mkdir -p "$APPDATA/Vantorell"
colour="18 171 52"  # #12ab34, nowhere else on the desktop

node -e '
  const http = require("http");
  const page = "<!doctype html><title>Loopback</title><style>html{background:#12ab34}</style>";
  const server = http.createServer((req, res) => { res.writeHead(200, {"content-type": "text/html"}); res.end(page); });
  server.listen(0, "127.0.0.1", () => console.log(server.address().port));
' >"$E2E_WORK/port" 2>"$E2E_WORK/server.log" &
server=$!
trap 'kill $server 2>/dev/null; e2e_cleanup' EXIT
e2e_until 10 test -s "$E2E_WORK/port" || fail "the loopback server did not start"
address="http://127.0.0.1:$(cat "$E2E_WORK/port")/"

# Where to press, from the same page laid out by Chromium at the same size.
node "$E2E_DIR/locate_browser.mjs" "$E2E_WIDTH" "$E2E_HEIGHT" "$address" >"$E2E_WORK/spots" ||
  fail "could not lay the page out in Chromium"
spot() { awk -v n="$1" '$1 == n {print $2, $3}' "$E2E_WORK/spots"; }
content="$(awk '$1 == "content" {print $2, $3, $4, $5}' "$E2E_WORK/spots")"

# A first run makes the page's storage; the record then says developer profile, Windows look.
e2e_start "$VANTORELL_BIN" --tesk-launch-fullscreen
e2e_until 30 e2e_window_viewable || fail "the window was not mapped"
e2e_until 40 e2e_stored_config || fail "the page stored no configuration"
e2e_close "$(e2e_window)" || fail "could not close the window"
e2e_wait_exit 15
e2e_store_config "$(e2e_stored_config | sed 's/"profile":"office"/"profile":"developer"/; s/"operatingSystem":"macos"/"operatingSystem":"windows"/')"

e2e_start "$VANTORELL_BIN" --tesk-launch-fullscreen
e2e_until 30 e2e_window_viewable || fail "the window was not mapped"
win="$(e2e_window)"
e2e_until 40 e2e_rendered || fail "the page did not render"
sleep 1  # the frames' opening transition

press() { xdotool mousemove --sync "$1" "$2" click 1; }
region() { e2e_shot "$E2E_WORK/region.rgb" && node "$E2E_DIR/pixels.mjs" "$E2E_WORK/region.rgb" "$E2E_WIDTH" "$E2E_HEIGHT" box $colour; }
region_is() { [ "$(region)" = "$1" ]; }
moved() { # "X Y W H" DX DY DW DH
  local a=($1)
  echo "$((a[0] + $2)) $((a[1] + $3)) $((a[2] + $4)) $((a[3] + $5))"
}

# No window manager gives the keyboard to the window: ask for it, and try
# again when the keys went nowhere (the X focus may still be settling).
enter_address() {
  xdotool windowfocus --sync "$win"
  press $(spot raise)
  sleep 0.5
  press $(spot address)
  sleep 0.5
  xdotool windowfocus --sync "$win"
  sleep 0.3
  xdotool key --clearmodifiers ctrl+a
  xdotool type --delay 15 "$address"
  xdotool key Return
  e2e_until 10 region_is "$content"
}
enter_address || enter_address || enter_address ||
  fail "the page shows at $(region), not over the content area at $content"
ok "a typed address shows the page in a child view exactly over the content area ($content)"

# Drag by the title bar: 60 right, 40 down.
read -r tx ty <<<"$(spot title)"
xdotool mousemove --sync "$tx" "$ty" mousedown 1
for step in 1 2 3 4 5 6; do xdotool mousemove --sync $((tx + step * 10)) $((ty + step * 20 / 3)); done
xdotool mousemove --sync $((tx + 60)) $((ty + 40)) mouseup 1
after_drag="$(moved "$content" 60 40 0 0)"
e2e_until 10 region_is "$after_drag" || fail "after a drag the page is at $(region), not $after_drag"
ok "the view follows a drag ($after_drag)"

# Resize by the top-right handle (the view covers the lower corners): 80
# narrower and 30 lower at the top.
read -r rx ry <<<"$(spot resize)"
rx=$((rx + 60)) ry=$((ry + 40))
xdotool mousemove --sync "$rx" "$ry" mousedown 1
for step in 1 2 3 4; do xdotool mousemove --sync $((rx - step * 20)) $((ry + step * 7)); done
xdotool mousemove --sync $((rx - 80)) $((ry + 30)) mouseup 1
after_resize="$(moved "$after_drag" 0 30 -80 -30)"
e2e_until 10 region_is "$after_resize" || fail "after a resize the page is at $(region), not $after_resize"
ok "the view follows a resize ($after_resize)"
dx=60 dy=70  # where the frame's top-left corner went

read -r fx fy <<<"$(spot fake)"
press $((fx + dx)) $((fy + dy))
e2e_until 10 region_is none || fail "with a fake tab selected the page still shows at $(region)"
read -r wx wy <<<"$(spot web)"
press $((wx + dx)) $((wy + dy))
e2e_until 10 region_is "$after_resize" || fail "back on the web tab the page is at $(region)"
ok "selecting a fake tab hides the view; the web tab brings it back"

read -r mx my <<<"$(spot minimize)"
press $((mx + dx - 80)) $((my + dy))
e2e_until 10 region_is none || fail "the minimised browser still shows the page at $(region)"
press $(spot launcher)
e2e_until 10 region_is "$after_resize" || fail "restored, the page is at $(region)"
ok "minimising parks the view; restoring shows it again where it was"

web_processes() { pgrep -c -g "$APP_PID" WebKitWebProces || true; }
before="$(web_processes)"
read -r cx cy <<<"$(spot close)"
press $((cx + dx)) $((cy + dy))
e2e_until 10 region_is none || fail "the closed tab's page still shows at $(region)"
e2e_until 10 test "$(web_processes)" -lt "$before" || fail "the closed view's web process is still running ($(web_processes) of $before)"
ok "closing the tab closes the view and ends its web process ($before web processes, then $(web_processes))"
kill -0 "$APP_PID" || fail "the program ended"
e2e_stop
