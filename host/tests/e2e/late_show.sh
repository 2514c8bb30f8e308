#!/usr/bin/env bash
# An ordinary launch waits hidden at the window's creation size; a "show" that
# comes only once the page has started there covers the monitor with the
# desktop laid out for the monitor, as Chromium lays it out at that size, not
# for the size no one saw.
source "$(dirname "$0")/lib.sh"
e2e_setup
e2e_program_files
printf '{"Language":"en"}' >"$E2E_SETTINGS"

# The Document window's close light, where Chromium puts it at the real size.
node "$E2E_DIR/locate_spots.mjs" "$E2E_WIDTH" "$E2E_HEIGHT" office macos \
  "light=#tesk-window-ide [data-window-control=close]" >"$E2E_WORK/spots" ||
  fail "could not lay the page out in Chromium"
read -r _ lx ly lw lh <"$E2E_WORK/spots"
light="$((lx + lw / 2 - 3)) $((ly + lh / 2 - 3)) 6 6"

e2e_start "$VANTORELL_BIN"
e2e_until 30 e2e_window_exists || fail "the window was never created"
win="$(e2e_window)"
# The page has started once it has stored its configuration.
e2e_until 60 e2e_stored_config || fail "the hidden page stored no configuration"
[ "$(e2e_map_state "$win")" = IsUnMapped ] || fail "an ordinary launch showed its window"

e2e_write_trigger "$E2E_TRIGGER" show
e2e_until 10 e2e_window_viewable || fail "\"show\" did not map the window"
e2e_until 40 e2e_rendered || fail "the page did not render"
lit() {
  e2e_shot "$E2E_WORK/shown.rgb" &&
    [ "$(node "$E2E_DIR/pixels.mjs" "$E2E_WORK/shown.rgb" "$E2E_WIDTH" "$E2E_HEIGHT" redder 100 $light)" = "$light" ]
}
e2e_until 10 lit || fail "the Document window's close light is not at $light, where the desktop puts it at ${E2E_WIDTH} x ${E2E_HEIGHT}"
ok "a desktop started hidden is laid out for the monitor it is shown over"
