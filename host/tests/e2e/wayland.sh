#!/usr/bin/env bash
# In weston with its desktop shell (a panel and a background), natively on
# Wayland and through its Xwayland: a fullscreen launch covers the whole
# output, "hide" uncovers it and "show" covers it again; a page gets weston's
# output in the monitor list and a viewport of the output's size.
source "$(dirname "$0")/lib.sh"
E2E_WIDTH=1600 E2E_HEIGHT=900
e2e_setup_weston
xwayland="$DISPLAY"
export APPDATA="$E2E_WORK/appdata"
mkdir -p "$APPDATA/Vantorell"
settings="$APPDATA/Vantorell/launcher-settings.json"
trigger="$XDG_RUNTIME_DIR/mirefold-command.trigger"

listed() {
  node -e 'const s = JSON.parse(require("fs").readFileSync(process.argv[1], "utf8")); process.stdout.write(s.CoverMonitor ?? "")' "$settings" 2>/dev/null
}
listed_is() { [ "$(listed)" = "$1" ]; }
page_fills() {
  e2e_weston_shot "$E2E_WORK/probe.rgb" && [ "$(e2e_box "$E2E_WORK/probe.rgb" "0 255 0")" = "0 0 $E2E_WIDTH $E2E_HEIGHT" ]
}

# through WHAT MONITOR_NAME : every case on one backend.
through() {
  local what=$1 want
  e2e_start "$VANTORELL_BIN" --tesk-launch-fullscreen
  e2e_until 60 e2e_weston_covered ||
    fail "$what: a fullscreen launch leaves the window at $(e2e_weston_geometry) and shows weston's desktop (see $E2E_WORK/shots)"
  ok "$what: a fullscreen launch covers the whole output"
  e2e_write_trigger "$trigger" hide
  e2e_until 10 e2e_weston_uncovered || fail "$what: \"hide\" left the window on the output"
  ok "$what: \"hide\" uncovers the output"
  e2e_write_trigger "$trigger" show
  e2e_until 10 e2e_weston_covered || fail "$what: \"show\" leaves the window at $(e2e_weston_geometry)"
  ok "$what: \"show\" covers the output again"
  e2e_stop

  # The probe page paints itself green once it has saved the monitor list.
  want="[{\"id\":\"0:0:$E2E_WIDTH:$E2E_HEIGHT\",\"label\":\"$2 (Primary)\"}]"
  rm -f "$settings"
  e2e_start "$VANTORELL_MONITOR_PROBE_BIN" --tesk-launch-fullscreen
  e2e_until 30 listed_is "$want" || fail "$what: the page got the monitor list $(listed), not $want"
  e2e_until 10 page_fills || fail "$what: the page painted $(e2e_box "$E2E_WORK/probe.rgb" "0 255 0"), not the whole output"
  ok "$what: a page gets the output as the primary monitor $want and fills it"
  e2e_stop
}

unset DISPLAY
through "natively on Wayland" headless
export DISPLAY="$xwayland" GDK_BACKEND=x11
through "through Xwayland" XWAYLAND0
