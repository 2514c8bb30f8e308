#!/usr/bin/env bash
# The harness itself: its window lookup holds while the window tree changes
# under it, no helper waits for input when it is given no window, and its
# screen repeats no held key.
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

# The clean-up ends the case's own processes, those its programs started
# too, and no other: by the time it runs, a process number the case once
# used may name another case's process. The stranger here is a process in a
# group of its own, neither started by this shell nor carrying the case's mark.
e2e_start sh -c 'sleep 60 & exec sleep 60'
own="$APP_PID"
listed_whole() { [ "$(wc -w <<<"$(e2e_group_pids "$own")")" = 2 ]; }
e2e_until 5 listed_whole || fail "the program's group is not listed whole: $(e2e_group_pids "$own")"
stranger="$(env -u E2E_CASE setsid sh -c 'sleep 60 >/dev/null 2>&1 & echo $!' </dev/null)"
read -r _ _ _ group _ <<<"$(sed 's/.*) //' "/proc/$stranger/stat")"
[ -z "$(e2e_group_pids "$group")" ] || fail "the stranger's group $group is listed as the case's own: $(e2e_group_pids "$group")"
e2e_end_group "$group" || fail "the stranger's group did not count as ended"
kill -0 "$stranger" || fail "the clean-up of group $group ended the stranger"
kill "$stranger"
e2e_end_group "$own" || fail "the program's group did not end: $(e2e_group_pids "$own")"
ok "ending a group reaches the case's own processes only"

# On a busy machine xdotool's release of a key may come only after the
# server's repeat delay: the key must still arrive once, as typed. Held here
# for three times that delay.
e2e_helper xev -name e2e-keys -geometry 100x100+0+0 -event keyboard
keys=""
keys_shown() { keys="$(xdotool search --onlyvisible --name '^e2e-keys$' | head -1)"; [ -n "$keys" ]; }
e2e_until 10 keys_shown || fail "the window that records keys did not show"
xdotool windowfocus --sync "$keys"
delay="$(xset q | awk '/auto repeat delay:/ {print $4}')"
[ -n "$delay" ] || fail "the server told no repeat delay: $(xset q)"
xdotool keydown a
sleep "$(awk -v d="$delay" 'BEGIN {print 3 * d / 1000}')"
xdotool keyup a
released() { grep -q '^KeyRelease event' "$E2E_WORK/helpers.log"; }
e2e_until 10 released || fail "the held key's release never arrived: $(cat "$E2E_WORK/helpers.log")"
presses="$(grep -c '^KeyPress event' "$E2E_WORK/helpers.log")"
[ "$presses" = 1 ] || fail "a key held for $((3 * delay)) ms arrived $presses times"
ok "a key held past the repeat delay arrives once"
