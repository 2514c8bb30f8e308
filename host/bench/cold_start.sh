#!/usr/bin/env bash
# Cold start to first paint of a fullscreen launch, with empty caches (fresh
# data and cache folders every run), of the program beside the probe build
# (the same shell showing a trivial page), taken in turns in one run; goal:
# program <= 1.3 x probe (medians).
#   bash host/bench/cold_start.sh [RUNS] [BUILD_DIR]      (defaults: 5, build/host)
# First paint: the first screenshot on which the page has drawn (many colours
# for the program, the probe's blue half for the probe); a screenshot takes a
# few tens of milliseconds, so the times are good to about that.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
runs="${1:-5}"
build="${2:-$root/build/host}"
source "$root/host/tests/e2e/lib.sh"
source "$root/host/bench/lib.sh"
e2e_setup

now_ms() { date +%s%3N; }
probe_painted() { e2e_pixel_is 10 10 "0 0 255"; }

# one_start BINARY PAINTED : sets START_MS to the ms from the start to the first paint.
one_start() {
  rm -rf "$XDG_DATA_HOME"/* "$XDG_CACHE_HOME"/*
  local t0
  t0=$(now_ms)
  e2e_start "$1" --tesk-launch-fullscreen
  e2e_until 60 "$2" || fail "$(basename "$1"): no paint"
  START_MS=$(($(now_ms) - t0))
  e2e_stop
}

median() { printf '%s\n' "$@" | sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

program=() probe=()
for run in $(seq "$runs"); do
  one_start "$build/vantorell_probe" probe_painted
  p=$START_MS
  one_start "$build/vantorell" e2e_rendered
  a=$START_MS
  echo "run $run: program $a ms, probe $p ms"
  program+=("$a") probe+=("$p")
done
mp="$(median "${program[@]}")" mq="$(median "${probe[@]}")"
echo "cold start to first paint (median of $runs): program $mp ms, probe $mq ms = $(bench_ratio "$mp" "$mq") x (goal <= 1.3 x)"
