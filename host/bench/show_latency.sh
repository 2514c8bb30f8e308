#!/usr/bin/env bash
# Latency from writing "show" into the command trigger file to the window
# covering the monitor, over 50 triggers (median and p99), with the real
# program under Xvfb (until it is mapped there), then in weston natively on
# Wayland and through Xwayland (until weston shows it over the whole output).
#   bash host/bench/show_latency.sh [ROUNDS]      (after building build/host)
root="$(cd "$(dirname "$0")/../.." && pwd)"
export VANTORELL_BIN="${VANTORELL_BIN:-$root/build/host/vantorell}"
E2E_MAP_LATENCY="${E2E_MAP_LATENCY:-$root/build/host/e2e_map_latency}"
rounds="${1:-50}"
source "$root/host/tests/e2e/lib.sh"

(
  e2e_setup
  export APPDATA="$E2E_WORK/appdata"
  e2e_start "$VANTORELL_BIN"
  e2e_until 30 e2e_window_exists || fail "the window was never created"
  sleep 2  # let the page load before timing
  echo "Xvfb: $("$E2E_MAP_LATENCY" "$(e2e_window)" "$XDG_RUNTIME_DIR/mirefold-command.trigger" "$rounds" 10 | tail -1)"
  e2e_stop
)

command -v weston >/dev/null || { echo "weston: not installed"; exit 0; }
(
  E2E_WIDTH=1600 E2E_HEIGHT=900
  e2e_setup_weston
  export APPDATA="$E2E_WORK/appdata"
  xwayland="$DISPLAY"
  # latency WHAT : one program's figure in weston.
  latency() {
    e2e_start "$VANTORELL_BIN"
    sleep 4  # let the page load before timing; the window stays hidden
    echo "weston, $1: $("$E2E_MAP_LATENCY" --weston "${E2E_WIDTH}x$E2E_HEIGHT" "$XDG_RUNTIME_DIR/mirefold-command.trigger" "$rounds" 10 | tail -1)"
    e2e_stop
  }
  unset DISPLAY
  latency "natively on Wayland"
  export DISPLAY="$xwayland" GDK_BACKEND=x11
  latency "through Xwayland"
)
