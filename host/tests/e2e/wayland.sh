#!/usr/bin/env bash
# In weston with its desktop shell (a panel and a background), natively on
# Wayland and through its Xwayland: a fullscreen launch covers the whole
# output, "hide" uncovers it and "show" covers it again; a page gets weston's
# output in the monitor list and fills it, also on an output of scale 2.
source "$(dirname "$0")/lib.sh"
E2E_WIDTH=1600 E2E_HEIGHT=900

# weston_session : a fresh weston and the files of the program in it.
weston_session() {
  e2e_setup_weston
  e2e_program_files
}

page_fills() {
  e2e_weston_shot "$E2E_WORK/probe.rgb" && [ "$(e2e_box "$E2E_WORK/probe.rgb" "0 255 0")" = "0 0 $E2E_WIDTH $E2E_HEIGHT" ]
}

# monitor_listed WHAT ID NAME : the probe page gets the one output as the
# primary monitor and fills the output.
monitor_listed() {
  local want="[{\"id\":\"$2\",\"label\":\"$3 (Primary)\"}]"
  rm -f "$E2E_SETTINGS"
  e2e_start "$VANTORELL_MONITOR_PROBE_BIN" --tesk-launch-fullscreen
  e2e_until 30 e2e_listed_is "$want" || fail "$1: the page got the monitor list $(e2e_listed), not $want"
  # The probe paints itself green once it has saved the list.
  e2e_until 10 page_fills || fail "$1: the page painted $(e2e_box "$E2E_WORK/probe.rgb" "0 255 0"), not the whole output"
  ok "$1: a page gets the output as the primary monitor $want and fills it"
  e2e_stop
}

# through WHAT MONITOR_NAME : every case on one backend.
through() {
  local what=$1
  e2e_start "$VANTORELL_BIN" --tesk-launch-fullscreen
  e2e_until 60 e2e_weston_covered ||
    fail "$what: a fullscreen launch leaves the window at $(e2e_weston_geometry) and shows weston's desktop (see $E2E_WORK/shots)"
  ok "$what: a fullscreen launch covers the whole output"
  e2e_write_trigger "$E2E_TRIGGER" hide
  e2e_until 10 e2e_weston_uncovered || fail "$what: \"hide\" left the window on the output"
  ok "$what: \"hide\" uncovers the output"
  e2e_write_trigger "$E2E_TRIGGER" show
  e2e_until 10 e2e_weston_covered || fail "$what: \"show\" leaves the window at $(e2e_weston_geometry)"
  ok "$what: \"show\" covers the output again"
  e2e_stop

  monitor_listed "$what" "0:0:$E2E_WIDTH:$E2E_HEIGHT" "$2"
}

(
  weston_session
  xwayland="$DISPLAY"
  unset DISPLAY
  through "natively on Wayland" headless
  export DISPLAY="$xwayland" GDK_BACKEND=x11
  through "through Xwayland" XWAYLAND0
) || exit 1

# Two physical pixels per logical one: the id stays in physical pixels.
(
  export E2E_WESTON_SCALE=2
  weston_session
  unset DISPLAY
  monitor_listed "natively on Wayland at scale 2" "0:0:$E2E_WIDTH:$E2E_HEIGHT" headless
) || exit 1
