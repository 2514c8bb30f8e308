#!/usr/bin/env bash
# When window "main"'s web process ends (killed here as the kernel's
# out-of-memory killer would), the page is loaded again from our own origin,
# with its stored configuration and a working bridge, and the window keeps its
# state: shown stays shown where it was, hidden stays hidden (though the page
# of a fullscreen launch presents the window at start) until a "show". The
# ended page's child web views go with it. A page that keeps ending ends the
# program, which says so.
source "$(dirname "$0")/lib.sh"
source "$E2E_DIR/browser_lib.sh"
browser_setup
e2e_program_files
printf '{"Language":"en"}' >"$E2E_SETTINGS"

# The program's web processes, oldest first: the main view's starts with the
# program, a child web view's only when the page lays one.
web_processes() {
  local p stat rest fields
  for p in $(e2e_group_pids "$APP_PID"); do
    [ "$(cat "/proc/$p/comm" 2>/dev/null)" = WebKitWebProces ] || continue
    { read -r stat <"/proc/$p/stat"; } 2>/dev/null || continue
    rest="${stat##*) }"
    read -ra fields <<<"$rest"
    echo "${fields[19]} $p"  # the start time, field 22 of the whole line
  done | sort -n | awk '{print $2}'
  return 0
}
said() { grep -c "the page's web process $1" "$E2E_WORK/app.log" || true; }
said_more_than() { [ "$(said "$1")" -gt "$2" ]; }
has_other_process() { web_processes | grep -qvx "$1"; }
stored_language_is() { e2e_stored_config | grep -q "\"language\":\"$1\""; }

# kill_page PID : ends that web process; waits for the host's line and for a
# web process that is not that one.
kill_page() {
  local before
  before="$(said "crashed; loading the page again")"
  kill -KILL "$1"
  e2e_until 10 said_more_than "crashed; loading the page again" "$before" ||
    fail "the program did not say that the page's process ended: $(tail -3 "$E2E_WORK/app.log")"
  e2e_until 30 has_other_process "$1" || fail "no web process started after $1 ended"
}

# --- Shown: the desktop is drawn again where it was, without a hide and show.
e2e_start "$VANTORELL_BIN" --tesk-launch-fullscreen
e2e_until 30 e2e_window_viewable || fail "the window was not mapped"
e2e_until 40 e2e_rendered || fail "the page did not render"
win="$(e2e_window)"
geometry="$(e2e_geometry "$win")"
processes=($(web_processes))
[ "${#processes[@]}" = 1 ] || fail "expected the main view's web process alone, found ${processes[*]}"
frames="$E2E_WORK/reload-frames"
mkdir -p "$frames"
"$E2E_LAUNCH_FRAMES" "$frames" 8 all &
sampler=$!
e2e_until 10 test -e "$frames/ready" || fail "the screen sampler did not start"
# The page loaded again reads the launcher's language through the bridge and
# stores it in its configuration record. Written before the end: a loaded
# machine may start the new page before this case would write it after.
printf '{"Language":"de"}' >"$E2E_SETTINGS"
kill_page "${processes[0]}"
grep -q "vantorell: the page's web process crashed; loading the page again" "$E2E_WORK/app.log" ||
  fail "the line on stderr is not as expected: $(cat "$E2E_WORK/app.log")"
e2e_until 40 stored_language_is de || fail "the page loaded again did not take the language: $(e2e_stored_config || echo none)"
e2e_until 40 e2e_rendered || fail "the desktop was not drawn again"
e2e_state_is "$win" IsViewable || fail "the window is $(e2e_map_state "$win") after the page's process ended"
e2e_geometry_is "$win" "$geometry" || fail "the window moved from $geometry to $(e2e_geometry "$win")"
ok "shown: the page loads again with its stored record and the bridge, drawn over the same monitor ($geometry)"

# While it loaded, no frame was flat light: the view waited dark.
wait "$sampler" || fail "the screen sampler failed"
while read -r name ms colours; do
  light="$(node "$E2E_DIR/pixels.mjs" "$frames/$name" "$E2E_WIDTH" "$E2E_HEIGHT" light 128)"
  [ "$light" -lt $((E2E_WIDTH * E2E_HEIGHT / 2)) ] || {
    convert -size "${E2E_WIDTH}x${E2E_HEIGHT}" -depth 8 "rgb:$frames/$name" "$E2E_WORK/light.png"
    fail "$ms ms after the kill the screen is mostly light ($light pixels, $colours colours; $E2E_WORK/light.png)"
  }
done <"$frames/frames.txt"
ok "no frame of the reload is light ($(wc -l <"$frames/frames.txt") distinct frames)"

# --- Hidden: the page loaded again presents at start, yet the window stays
# hidden until a "show".
e2e_write_trigger "$E2E_TRIGGER" hide
e2e_until 10 e2e_state_is "$win" IsUnMapped || fail "\"hide\" did not unmap the window"
printf '{"Language":"fr"}' >"$E2E_SETTINGS"
kill_page "$(web_processes | head -1)"
e2e_until 40 stored_language_is fr || fail "the page loaded again behind the hidden window did not start"
for i in $(seq 15); do
  e2e_state_is "$win" IsUnMapped || fail "the page loaded again brought the hidden window up"
  sleep 0.2
done
ok "hidden: the page loads again behind the window, which stays hidden"
e2e_write_trigger "$E2E_TRIGGER" show
e2e_until 10 e2e_window_viewable || fail "\"show\" did not map the window"
e2e_until 40 e2e_rendered || fail "after \"show\" the desktop is not drawn"
e2e_geometry_is "$win" "$geometry" || fail "after \"show\" the window is at $(e2e_geometry "$win"), not $geometry"
ok "a later \"show\" shows the drawn desktop"
e2e_stop

# --- Child web views: the page loaded again lays its own; the ended page's
# are gone, so its label is free again and nothing stale covers the page.
printf '{"CoverMonitor":"%s"}' "$BROWSER_ADDRESS" >"$E2E_SETTINGS"
blue="0 0 255" red="255 0 0"
e2e_start "$VANTORELL_WEBVIEW_PROBE_BIN" --tesk-launch-fullscreen
e2e_until 30 e2e_window_viewable || fail "the probe's window was not mapped"
e2e_until 40 e2e_pixel_is 300 250 "$BROWSER_COLOUR" 0 || fail "the probe's child view did not show the page"
processes=($(web_processes))
[ "${#processes[@]}" -ge 2 ] || fail "expected the main view's and the child view's web processes, found ${processes[*]}"
kill_page "${processes[0]}"
e2e_until 40 e2e_pixel_is 300 250 "$BROWSER_COLOUR" 0 || fail "the page loaded again did not lay its child view"
sleep 1
e2e_pixel_is 50 50 "$blue" 0 || fail "the page loaded again failed to lay its child view (pixel 50,50 is not blue)"
ok "the child view of the ended page is closed; the page loaded again lays its own under the same label"
e2e_stop

# --- A page that keeps ending: the third end within a minute ends the program.
# Each process is ended once it has run a while, as a page that crashes in use.
e2e_start "$VANTORELL_BIN" --tesk-launch-fullscreen
e2e_until 30 e2e_window_viewable || fail "the window was not mapped"
for round in 1 2; do
  "$E2E_PAGE_KILL" "$APP_PID" - runs 400 60 >/dev/null || fail "end $round: the desktop was not drawn again"
done
status=0
"$E2E_PAGE_KILL" "$APP_PID" - runs 400 60 >/dev/null || status=$?
[ "$status" = 3 ] || fail "the program did not end at the third end"
e2e_wait_exit 15
[ "$E2E_STATUS" = 101 ] || fail "after three ends the program's status is $E2E_STATUS, not 101"
grep -q "vantorell: the page's web process crashed; it ended 3 times within a minute, giving up" "$E2E_WORK/app.log" ||
  fail "the program did not say why it ended: $(tail -3 "$E2E_WORK/app.log")"
ok "a page that ends three times within a minute ends the program with status 101 and says so"
