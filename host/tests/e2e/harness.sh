#!/usr/bin/env bash
# The harness itself: its window lookup holds while the window tree changes
# under it, and no helper waits for input when it is given no window.
source "$(dirname "$0")/lib.sh"
e2e_setup

e2e_start "$E2E_WINDOW_CHURN"
e2e_until 10 e2e_window_exists || fail "the churning windows' fixed window never showed up"
want="$(e2e_window)"
for i in $(seq 200); do
  got="$(e2e_window)"
  [ "$got" = "$want" ] || fail "lookup $i found \"$got\", not $want, while windows came and went"
done
ok "200 window lookups in a changing window tree all find the window"
e2e_stop

# Without a window id xwininfo would wait for a click: each helper fails at
# once and says why.
for call in "e2e_map_state ''" "e2e_geometry ''" "e2e_state_is '' IsViewable" \
  "e2e_geometry_is '' '0 0 1 1'" "e2e_close ''" "e2e_until 30 e2e_state_is '' IsViewable"; do
  rc=0
  timeout 10 bash -c "source '$E2E_DIR/lib.sh'; $call" >"$E2E_WORK/call.out" 2>&1 </dev/null || rc=$?
  [ "$rc" != 124 ] || fail "$call waited for input"
  [ "$rc" != 0 ] || fail "$call succeeded without a window"
  grep -q 'no window id' "$E2E_WORK/call.out" || fail "$call did not say why: $(cat "$E2E_WORK/call.out")"
done
ok "helpers given no window fail at once with a clear message"
