#!/usr/bin/env bash
# Resident memory (PSS) of the program's processes, per process: after the
# first minute of a fullscreen launch on the developer desktop at full panic,
# after MINUTES minutes of it, and after CYCLES "hide"/"show" cycles; goal:
# both later sums within 10 % of the first.
#   bash host/bench/memory.sh [MINUTES] [CYCLES] [BINARY]      (defaults: 10, 1000, build/host/vantorell)
# Short runs: bash host/bench/memory.sh 2 50. Needs build/host/vantorell_seed.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
minutes="${1:-10}"
cycles="${2:-1000}"
bin="${3:-$root/build/host/vantorell}"
seed="$(dirname "$bin")/vantorell_seed"
source "$root/host/tests/e2e/lib.sh"
source "$root/host/bench/lib.sh"
e2e_setup
bench_cover_screen

bench_seed_developer "$seed"
t0=$(date +%s)
e2e_start "$bin" --tesk-launch-fullscreen
e2e_until 60 e2e_rendered || fail "the page did not paint"
bench_press_space
until_elapsed() { local left=$(($1 - ($(date +%s) - t0))); [ "$left" -le 0 ] || sleep "$left"; }

until_elapsed 60
bench_memory "$APP_PID" "after 1 minute at full panic"
first=$BENCH_MEMORY
end=$(awk -v m="$minutes" 'BEGIN {printf "%d", m * 60}')
for ((at = 120; at < end; at += 60)); do
  until_elapsed "$at"
  bench_memory "$APP_PID" x >/dev/null
  echo "  after $((at / 60)) minutes: $((BENCH_MEMORY / 1024)) MiB"
done
until_elapsed "$end"
bench_memory "$APP_PID" "after $minutes minutes at full panic"
panic=$BENCH_MEMORY

for ((c = 1; c <= cycles; c++)); do
  BENCH_AT="cycle $c"
  bench_command hide IsUnMapped
  bench_command show IsViewable
done
sleep 5
bench_memory "$APP_PID" "after $cycles hide/show cycles"
cycled=$BENCH_MEMORY
e2e_stop

pct() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%+.1f", 100 * (a - b) / b}'; }
echo "memory: $((first / 1024)) MiB after 1 minute; $((panic / 1024)) MiB after $minutes minutes ($(pct "$panic" "$first") %);" \
  "$((cycled / 1024)) MiB after $cycles cycles ($(pct "$cycled" "$first") %); goal within 10 %"
