# The browser window of the real page in the real program, driven through
# the X server: loopback pages to open, where a person would press (from the
# same page laid out by Chromium), and the start in the developer profile
# with the Windows look. Source it after lib.sh and call e2e_setup first.

BROWSER_COLOUR="18 171 52"  # #12ab34, nowhere else on the desktop

# Serves on loopback a page of BROWSER_COLOUR at BROWSER_ADDRESS, at
# BROWSER_HOSTILE the page that tries every way into the host and turns green
# when all were refused, at BROWSER_LEAVING a page of BROWSER_LEAVING_COLOUR
# that sends the top frame to an empty page when it is first clicked and to
# BROWSER_ADDRESS on every later click, and at BROWSER_ASKING followed by
# alert, confirm or print a page of BROWSER_COLOUR that asks for that dialog
# 0.8 s after it loads and, once it has the answer, asks for
# /answered/KIND?ANSWER; followed by leave, a page that asks before it is
# left and, when clicked, asks for /answered/leave?armed. Each request's path
# is written to $E2E_WORK/requests as it comes; nothing may be kept in a cache, so every
# opening of a page reaches the server.
BROWSER_LEAVING_COLOUR="51 85 204"  # #3355cc
browser_serve_page() {
  : >"$E2E_WORK/requests"
  setsid node -e '
    const http = require("http"), fs = require("fs");
    const hostile = fs.readFileSync(process.argv[1]);
    const plain = "<!doctype html><title>Loopback</title><style>html{background:#12ab34}</style>";
    const leaving = "<!doctype html><title>Leaving</title><style>html,body{margin:0;height:100%;background:#3355cc}</style>" +
      "<body data-first=\"about:blank\" onclick=\"top.location = this.dataset.first || location.origin; this.dataset.first = String()\">";
    const asking = "<!doctype html><title>Asking</title><style>html{background:#12ab34}</style><script>" +
      "var kind = location.pathname.slice(8), text = \"hello from the page\";" +
      "if (kind === \"leave\") {" +
      " addEventListener(\"beforeunload\", function (e) { e.preventDefault(); e.returnValue = text; });" +
      " addEventListener(\"click\", function () { fetch(\"/answered/leave?armed\"); });" +
      "} else setTimeout(function () {" +
      " var answer = kind === \"confirm\" ? confirm(text) : kind === \"print\" ? print() : alert(text);" +
      " fetch(\"/answered/\" + kind + \"?\" + answer); }, 800);</script>";
    const server = http.createServer((req, res) => {
      fs.appendFileSync(process.argv[2], req.url + "\n");
      res.writeHead(200, {"content-type": "text/html", "cache-control": "no-store"});
      res.end(req.url === "/hostile" ? hostile : req.url === "/leaving" ? leaving :
        req.url.startsWith("/asking/") ? asking : plain);
    });
    server.listen(0, "127.0.0.1", () => console.log(server.address().port));
  ' "$E2E_DIR/hostile_page.html" "$E2E_WORK/requests" >"$E2E_WORK/port" 2>"$E2E_WORK/server.log" &
  E2E_GROUPS+=("$!")  # ended by the clean-up
  e2e_until 10 test -s "$E2E_WORK/port" || fail "the loopback server did not start"
  BROWSER_ORIGIN="http://127.0.0.1:$(cat "$E2E_WORK/port")"
  BROWSER_ADDRESS="$BROWSER_ORIGIN/"
  BROWSER_HOSTILE="${BROWSER_ADDRESS}hostile"
  BROWSER_LEAVING="${BROWSER_ADDRESS}leaving"
  BROWSER_ASKING="${BROWSER_ADDRESS}asking/"
}

# The private screen, a settings folder for the launcher's file, and the loopback pages.
browser_setup() {
  e2e_setup
  export APPDATA="$E2E_WORK/appdata"
  mkdir -p "$APPDATA/Vantorell"
  browser_serve_page
}

# browser_locate [PROFILE OPERATING_SYSTEM] : lays the page out in Chromium at
# the screen's size with BROWSER_ADDRESS opened in its browser; the spots
# below are then those of that layout. Sets BROWSER_CONTENT ("X Y WIDTH
# HEIGHT" of the content area with the address open).
browser_locate() {
  BROWSER_SPOTS="$E2E_WORK/spots-${1:-developer}"
  node "$E2E_DIR/locate_browser.mjs" "$E2E_WIDTH" "$E2E_HEIGHT" "$BROWSER_ADDRESS" "$@" >"$BROWSER_SPOTS" ||
    fail "could not lay the page out in Chromium"
  BROWSER_CONTENT="$(spot content)"
}
# spot NAME : "X Y" of a named spot (or "X Y WIDTH HEIGHT" of a box).
spot() { awk -v n="$1" '$1 == n {$1 = ""; print substr($0, 2)}' "$BROWSER_SPOTS"; }

# Starts BINARY fullscreen, sets BROWSER_WINDOW and waits until the page has drawn.
browser_start() {
  e2e_start "$1" --tesk-launch-fullscreen
  e2e_until 30 e2e_window_viewable || fail "the window was not mapped"
  BROWSER_WINDOW="$(e2e_window)"
  e2e_need_window "$BROWSER_WINDOW" browser_start
  e2e_until 40 e2e_rendered || fail "the page did not render"
}

# browser_restart BINARY SED_SCRIPT : ends the running program and starts
# BINARY again with the record the first run stored changed by the sed script.
browser_restart() {
  e2e_until 40 e2e_stored_config || fail "the page stored no configuration"
  e2e_close "$BROWSER_WINDOW" || fail "could not close the window"
  e2e_wait_exit 15
  e2e_store_config "$(e2e_stored_config | sed "$2")"
  browser_start "$1"
}
# The same, into the developer profile with the Windows look.
browser_restart_developer() {
  browser_restart "$1" 's/"profile":"office"/"profile":"developer"/; s/"operatingSystem":"macos"/"operatingSystem":"windows"/'
}

press() { xdotool mousemove --sync "$1" "$2" click 1; }

# browser_region [R G B] : "X Y WIDTH HEIGHT" around every pixel of the
# loopback page's colour (or of R G B) on the screen, or "none".
browser_region() {
  e2e_shot "$E2E_WORK/region.rgb" &&
    node "$E2E_DIR/pixels.mjs" "$E2E_WORK/region.rgb" "$E2E_WIDTH" "$E2E_HEIGHT" box ${*:-$BROWSER_COLOUR}
}
# browser_region_is "X Y W H" [R G B]
browser_region_is() { [ "$(browser_region "${@:2}")" = "$1" ]; }

# The office browser's framed page stands a little tilted, and the screen's
# foot cuts it. browser_frame_box : "X Y W H" of the content area as the
# screen shows it; browser_over_frame "X Y W H" : that box (a colour's
# region) lies over it to within 3 pixels.
browser_frame_box() {
  local b=($BROWSER_CONTENT)
  echo "${b[0]} ${b[1]} ${b[2]} $((b[1] + b[3] > E2E_HEIGHT ? E2E_HEIGHT - b[1] : b[3]))"
}
browser_over_frame() {
  local got=($1) want=($(browser_frame_box)) k d
  [ "${#got[@]}" = 4 ] || return 1
  for k in 0 1 2 3; do d=$((got[k] - want[k])); [ "${d#-}" -le 3 ] || return 1; done
}

# moved "X Y W H" DX DY DW DH
moved() {
  local a=($1)
  echo "$((a[0] + $2)) $((a[1] + $3)) $((a[2] + $4)) $((a[3] + $5))"
}

# The input focus is on the program's window (or a window inside it).
browser_has_focus() {
  local focus
  focus="$(xdotool getwindowfocus)" || return 1
  # No focus (0) would have xwininfo wait for a click.
  [ -n "$focus" ] && [ "$focus" != 0 ] || return 1
  [ "$focus" = "$((BROWSER_WINDOW))" ] || xwininfo -id "$focus" -tree 2>/dev/null | grep -q "Parent window id: $BROWSER_WINDOW"
}

# browser_enter_address [DX DY DW] : types BROWSER_ADDRESS into the address
# field and presses Enter. DX DY DW: how far the frame moved and how much
# wider it grew since it was located (then it is already in front). No window
# manager gives the keyboard to the window, so the test asks for it. Each
# step is seen to take effect before the next: the toolkit's web view hands
# keys to the page apart from pointer presses, so keys sent right after the
# press on the field may reach the page before the field has the focus, and
# a key may arrive without its modifier (Ctrl+A typing an "a"). So Ctrl+A is
# sent until the field's whole text shows selected, the address typed over
# it must take the selection away, and it is read back, selected again,
# before Enter. Enter has taken effect once BROWSER_ENTERED, a check, holds,
# when set; else once the page was asked for: in the
# developer profile only after the program made a view and started its web
# process, which on a loaded machine takes seconds, before anything is drawn.
browser_enter_address() {
  local dx=${1:-0} dy=${2:-0} dw=${3:-0} field box attempt asked
  field=($(spot address)) box=($(spot addressbox))
  BROWSER_FIELD="$((box[0] + dx)) $((box[1] + dy)) $((box[2] + dw)) ${box[3]}"
  xdotool windowfocus --sync "$BROWSER_WINDOW"
  e2e_until 5 browser_has_focus || fail "the window did not take the keyboard"
  [ $# -gt 0 ] || press $(spot raise)
  press $((field[0] + dx + dw / 2)) $((field[1] + dy))
  e2e_until 10 browser_select_all || fail "the address field's text never showed selected ($(browser_keyboard_report))"
  for attempt in 1 2 3; do
    browser_type_address && break
    [ "$attempt" != 3 ] || fail "the address field never held $BROWSER_ADDRESS (last read: \"$(browser_selected_text)\")"
  done
  asked="$(browser_requests)"
  xdotool key Return
  if [ -n "${BROWSER_ENTERED:-}" ]; then
    e2e_until 60 "$BROWSER_ENTERED" || fail "Enter on $BROWSER_ADDRESS did not take effect ($BROWSER_ENTERED)"
  else
    e2e_until 60 browser_asked_since "$asked" ||
      fail "Enter did not open $BROWSER_ADDRESS: the loopback server got no request for it"
  fi
}
# How often the loopback server was asked for BROWSER_ADDRESS's page.
browser_requests() { grep -cxF -- "/${BROWSER_ADDRESS#"$BROWSER_ORIGIN"/}" "$E2E_WORK/requests" 2>/dev/null || true; }
browser_asked_since() { [ "$(browser_requests)" -gt "$1" ]; }
# browser_shows "X Y W H" [TIMEOUT_S] : waits until the loopback page's colour covers exactly that box.
browser_shows() { e2e_until "${2:-10}" browser_region_is "$1"; }

# The address field (BROWSER_FIELD) shows its whole text selected: every
# pixel of the text (light on the dark field) lies within the page's
# selection tint, a red over the field.
browser_field_selected() {
  local shot="$E2E_WORK/field.rgb" tint ink
  e2e_shot "$shot" || return 1
  tint=($(node "$E2E_DIR/pixels.mjs" "$shot" "$E2E_WIDTH" "$E2E_HEIGHT" redder 16 $BROWSER_FIELD))
  ink=($(node "$E2E_DIR/pixels.mjs" "$shot" "$E2E_WIDTH" "$E2E_HEIGHT" lines 140 $BROWSER_FIELD))
  [ "${tint[0]}" != none ] && [ "${#ink[@]}" = 4 ] && [ "${tint[3]}" -ge 10 ] &&
    [ "${ink[0]}" -ge $((tint[0] - 1)) ] && [ $((ink[0] + ink[2])) -le $((tint[0] + tint[2] + 1)) ]
}
browser_field_unselected() {
  e2e_shot "$E2E_WORK/field.rgb" &&
    [ "$(node "$E2E_DIR/pixels.mjs" "$E2E_WORK/field.rgb" "$E2E_WIDTH" "$E2E_HEIGHT" redder 16 $BROWSER_FIELD)" = none ]
}
browser_select_all() {
  xdotool key --clearmodifiers ctrl+a
  browser_field_selected
}
# Where the keys went, for a failure: the focused window and the text selected last.
browser_keyboard_report() {
  echo "keyboard on $(xdotool getwindowfocus 2>/dev/null || echo none), the window $BROWSER_WINDOW; selected last: \"$(browser_selected_text)\"; the field's last look: $E2E_WORK/field.rgb"
}
# The text selected last, as the web view offers it to other programs.
browser_selected_text() { timeout 5 xclip -o -selection primary 2>/dev/null; }
browser_holds_address() { [ "$(browser_selected_text)" = "$BROWSER_ADDRESS" ]; }
# Types the address over the selected text: the selection goes, and the
# field's text selected anew is the address. When it is not, it stays
# selected for another try.
browser_type_address() {
  xdotool type --delay 15 "$BROWSER_ADDRESS"
  e2e_until 10 browser_field_unselected || fail "the typed address never reached the address field"
  e2e_until 10 browser_select_all || fail "the typed address never showed selected"
  e2e_until 5 browser_holds_address && return 0
  echo "# the address field held \"$(browser_selected_text)\", not $BROWSER_ADDRESS" >&2
  return 1
}

# browser_still X Y W H : that box of the screen stands still (the same in
# two screenshots, $E2E_WORK/a.rgb and b.rgb, 0.3 s apart).
browser_still() { e2e_shot "$E2E_WORK/a.rgb" && sleep 0.3 && e2e_shot "$E2E_WORK/b.rgb" && [ "$(e2e_differ a b "$@")" = 0 ]; }
# browser_settled BEFORE X Y W H : the box stands still and more than a
# quarter of its pixels differ from screenshot $E2E_WORK/BEFORE.rgb: what
# changed it has happened, and is over.
browser_settled() {
  local before=$1
  shift
  browser_still "$@" && [ "$(e2e_differ b "$before" "$@")" -gt $(($3 * $4 / 4)) ]
}

# e2e_differ A B X Y W H : how many pixels of the box differ between the
# screenshots $E2E_WORK/A.rgb and $E2E_WORK/B.rgb.
e2e_differ() {
  node "$E2E_DIR/pixels.mjs" "$E2E_WORK/$1.rgb" "$E2E_WIDTH" "$E2E_HEIGHT" differ "$E2E_WORK/$2.rgb" "${@:3}"
}
