#!/usr/bin/env bash
# CPU share of the program's processes with the window shown (a fullscreen
# launch on the developer desktop), calm and at full panic (Space pressed),
# per process, beside the main-thread share of the same page in headless
# Chromium measured by the same run; goal: program <= 3 x Chromium. Beside the
# program it prints the frames the window presented and what the X server took
# to show them: each frame costs both. It also puts like beside like: the web
# process's main thread beside Chromium's, and all processes beside all.
#   bash host/bench/shown_cpu.sh [SECONDS] [RAMP_SECONDS] [BINARY]      (defaults: 30, 15, build/host/vantorell)
# Needs build/host/vantorell_seed (stores the developer profile first) and the
# built page in web/dist. Figures from a loaded machine compare only within one run.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
seconds="${1:-30}"
ramp="${2:-15}"
bin="${3:-$root/build/host/vantorell}"
seed="$(dirname "$bin")/vantorell_seed"
frame_rate="${BENCH_FRAME_RATE:-$(dirname "$bin")/bench_frame_rate}"
source "$root/host/tests/e2e/lib.sh"
source "$root/host/bench/lib.sh"
[ -x "$frame_rate" ] || fail "no $frame_rate (cmake --build build/host --target bench_frame_rate)"
e2e_setup

# shown_round TITLE : the program's CPU over the run's seconds, with the frames
# presented and the X server's share over the same time. Sets BENCH_TOTAL and
# BENCH_WEB_MAIN (through bench_cpu).
shown_round() {
  local counter x0 t0
  "$frame_rate" "$(e2e_window)" "$seconds" >"$E2E_WORK/frames" &
  counter=$!
  x0="$(bench_pid_ticks "$E2E_X_PID")" t0=$(date +%s%N)
  bench_cpu "$APP_PID" "$seconds" "$1"
  printf '  %-34s %6.2f %% of one core\n' "X server (not the program's)" \
    "$(bench_share $(($(bench_pid_ticks "$E2E_X_PID") - x0)) $((($(date +%s%N) - t0) / 1000000)))"
  wait "$counter" || fail "the frame counter failed"
  echo "  $(cat "$E2E_WORK/frames")"
}

bench_seed_developer "$seed"
e2e_start "$bin" --tesk-launch-fullscreen
e2e_until 60 e2e_rendered || fail "the page did not paint"
sleep 5
shown_round "shown and calm"
calm=$BENCH_TOTAL calm_main=$BENCH_WEB_MAIN
bench_press_space
sleep "$ramp"
shown_round "shown at full panic (${ramp} s after Space)"
panic=$BENCH_TOTAL panic_main=$BENCH_WEB_MAIN
e2e_stop

reference="$(node "$root/host/bench/chromium_share.mjs" --seconds "$seconds" --ramp "$ramp" \
  --width "$E2E_WIDTH" --height "$E2E_HEIGHT")"
echo "$reference"
chromium_calm="$(awk '/^chromium calm:/ {print $3}' <<<"$reference")"
chromium_panic="$(awk '/^chromium panic:/ {print $3}' <<<"$reference")"
chromium_calm_all="$(awk '/^chromium calm all processes:/ {print $5}' <<<"$reference")"
chromium_panic_all="$(awk '/^chromium panic all processes:/ {print $5}' <<<"$reference")"
echo "shown and calm: program $calm % vs Chromium main thread $chromium_calm % = $(bench_ratio "$calm" "$chromium_calm") x (goal <= 3 x)"
echo "full panic:     program $panic % vs Chromium main thread $chromium_panic % = $(bench_ratio "$panic" "$chromium_panic") x"
echo "main thread beside main thread: calm $calm_main % ($(bench_ratio "$calm_main" "$chromium_calm") x), panic $panic_main % ($(bench_ratio "$panic_main" "$chromium_panic") x)"
echo "beside all of Chromium's processes: calm $chromium_calm_all % ($(bench_ratio "$calm" "$chromium_calm_all") x), panic $chromium_panic_all % ($(bench_ratio "$panic" "$chromium_panic_all") x)"
