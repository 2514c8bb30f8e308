#!/usr/bin/env bash
# Cold start to first paint under Xvfb: from starting the program with the
# fullscreen flag to the first screenshot on which the page has drawn (many
# colours on screen), over RUNS runs, each with a fresh data folder.
#   bash host/bench/startup.sh [BINARY] [RUNS]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
bin="${1:-$here/../../build/host/vantorell}"
runs="${2:-5}"
source "$here/../tests/e2e/lib.sh"
e2e_setup

now_ms() { date +%s%3N; }

results=()
for run in $(seq "$runs"); do
  rm -rf "$XDG_DATA_HOME"/* "$XDG_CACHE_HOME"/app.vantorell.desktop
  t0=$(now_ms)
  e2e_start "$bin" --tesk-launch-fullscreen
  e2e_until 60 e2e_window_viewable || fail "run $run: no window"
  t_map=$(now_ms)
  # A shot takes a few tens of milliseconds: the paint time is good to about that.
  e2e_until 60 e2e_rendered || fail "run $run: no paint"
  t_paint=$(now_ms)
  echo "run $run: window mapped after $((t_map - t0)) ms, page painted after $((t_paint - t0)) ms"
  results+=($((t_paint - t0)))
  e2e_stop
done
sorted=($(printf '%s\n' "${results[@]}" | sort -n))
echo "cold start to first paint: median ${sorted[$((runs / 2))]} ms, min ${sorted[0]} ms, max ${sorted[$((runs - 1))]} ms over $runs runs"
