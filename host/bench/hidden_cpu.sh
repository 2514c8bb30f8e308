#!/usr/bin/env bash
# CPU share of the program's processes while its window is hidden, per process
# (host, web process, network process), beside the goal of 1 % of one core:
# first after an ordinary launch (no "show" yet), then after "show" and "hide".
#   bash host/bench/hidden_cpu.sh [SECONDS] [BINARY]      (defaults: 30, build/host/vantorell)
# Figures from a loaded machine are only comparable within one run.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
seconds="${1:-30}"
bin="${2:-$root/build/host/vantorell}"
source "$root/host/tests/e2e/lib.sh"
source "$root/host/bench/lib.sh"
e2e_setup
bench_cover_screen

e2e_start "$bin"
bench_wait_loaded 8
[ "$(e2e_map_state "$(e2e_window)")" = IsUnMapped ] || fail "an ordinary launch showed its window"
bench_cpu "$APP_PID" "$seconds" "hidden after an ordinary launch"
first=$BENCH_TOTAL

bench_command show IsViewable
e2e_until 30 e2e_rendered || fail "the page did not paint after \"show\""
sleep 3
bench_command hide IsUnMapped
sleep 3
bench_cpu "$APP_PID" "$seconds" "hidden after \"show\" then \"hide\""
second=$BENCH_TOTAL

echo "hidden: $first % after launch, $second % after show and hide; goal <= 1 % of one core"
e2e_stop
