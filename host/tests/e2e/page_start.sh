#!/usr/bin/env bash
# Whatever the moment the page's web process ends while the page starts, the
# desktop comes back drawn, and a hide and a show afterwards show it drawn.
# Steps through the start in a fullscreen launch: from the moment the web
# process exists, through its first load, to its first paint and on.
# A page that does not start in time (its process stopped before the page's
# script reached the program), or stops answering, counts as ended too, and
# its stopped process goes with it.
#   page_start.sh first|again|stall [bare|openbox] [early|late]
#     first: ends the first load's process; again: the page is drawn, its
#     process ends, and the process of the load again is ended at each moment;
#     stall: stops the first load's process at each moment. early: the
#     moments up to 800 ms (stall: 700 ms) of the process's own time; late:
#     the rest; both when not given.
source "$(dirname "$0")/lib.sh"
which=${1:?first or again}
desktop=${2:-bare}
part=${3:-all}
e2e_setup
e2e_program_files
printf '{"Language":"en"}' >"$E2E_SETTINGS"

if [ "$desktop" = openbox ]; then
  e2e_helper openbox
  wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
  e2e_until 10 wm_running || fail "openbox did not start"
fi

web_process() { pgrep -g "$APP_PID" -x WebKitWebProces | head -1; }
said() { grep -c "$1" "$E2E_WORK/app.log" || true; }
said_times() { [ "$(said "$1")" -ge "$2" ]; }
restarted="the page's web process crashed; loading the page again"
# sweep EARLY_MS LATE_MS LATE_MOMENT... : sets the moments of this part: as
# soon as the process exists and then each 100 ms of its own time up to
# EARLY_MS (early), then on to LATE_MS and the moments given (late).
sweep() {
  local ms
  moments=()
  if [ "$part" != late ]; then
    moments+=("appears 0")
    for ms in $(seq 100 100 "$1"); do moments+=("runs $ms"); done
  fi
  if [ "$part" != early ]; then
    for ms in $(seq $(($1 + 100)) 100 "$2"); do moments+=("runs $ms"); done
    moments+=("${@:3}")
  fi
}

if [ "$which" = stall ]; then
  # The moments: as soon as the process exists, then each 100 ms of its own
  # time, through telling the engine its id and on; the late ones go past the
  # page's first call (it has the program read the launcher settings file),
  # where only the page's answers tell that it hangs.
  sweep 700 1400 "calls 0" "calls 1000" "paints 1000"
  export E2E_CALLED_FILE="$E2E_SETTINGS"
  not_started="vantorell: the page did not start within 15 s; loading the page again"
  unanswered="vantorell: the page did not answer for 15 s; loading the page again"
  seen=" "
  echo "# stopped: the pid; the ms until it appeared, painted, was stopped; the ms it had run; the ms until the desktop was drawn again; the side of its id; the ms until it had ended"
  for moment in "${moments[@]}"; do
    : >"$E2E_WORK/app.log"
    e2e_kill_tool - $moment 120 STOP
    e2e_start "$VANTORELL_BIN" --tesk-launch-fullscreen
    e2e_kill_tool_go
    outcome=0
    wait "$E2E_KILLER" || outcome=$?
    timing="$(cat "$E2E_WORK/timing")"
    [ "$outcome" = 0 ] ||
      fail "$moment (stopped: $timing): the desktop was not drawn again: $(cat "$E2E_WORK/app.log")"
    read -r stopped _ _ at _ redrawn side gone <<<"$timing"
    e2e_running "$APP_PID" || fail "$moment (stopped: $timing): the program ended: $(cat "$E2E_WORK/app.log")"
    [ "$gone" != - ] || fail "$moment (stopped: $timing): the stopped web process $stopped was left behind"
    [ "$(said "^vantorell: ")" = 1 ] || fail "$moment (stopped: $timing): not the one line: $(cat "$E2E_WORK/app.log")"
    if [ "$(said "^$not_started\$")" = 1 ]; then
      end=not-started
      # Given up only once the bound had passed since the page was loaded.
      [ "$redrawn" -ge 15000 ] || fail "$moment (stopped: $timing): the page was given up before 15 s"
    elif [ "$(said "^$unanswered\$")" = 1 ]; then
      end=unanswered
      # The question open when it stopped was asked at most a second before.
      [ $((redrawn - at)) -ge 14000 ] || fail "$moment (stopped: $timing): the page was given up before 15 s"
    else
      fail "$moment (stopped: $timing): the program said $(cat "$E2E_WORK/app.log")"
    fi
    # A process that has not told the engine its id cannot have run the
    # page; past the page's first call the page had started.
    [ "$side" != before-id ] || [ "$end" = not-started ] ||
      fail "$moment (stopped: $timing): a page whose process stopped before its id counted as started"
    [ "${moment%% *}" != calls ] || [ "$end" = unanswered ] ||
      fail "$moment (stopped: $timing): a page stopped after its first call counted as not started"
    e2e_hide_then_show "$(e2e_window)"
    e2e_until 60 e2e_rendered || fail "$moment (stopped: $timing): after a hide and a show the desktop is not drawn"
    e2e_running "$APP_PID" || fail "$moment: the program ended after a hide and a show"
    seen+="$side $end "
    echo "# $moment: $side, $end, drawn again (stopped: $timing)"
    e2e_stop
  done
  # The sweep met what it is for: both sides of the id in its early part,
  # both ends of the page in its late part.
  need=()
  [ "$part" = late ] || need+=(before-id after-id)
  [ "$part" = early ] || need+=(not-started unanswered)
  for what in "${need[@]}"; do
    [[ "$seen" == *" $what "* ]] || fail "no moment of the sweep was $what:$seen"
  done
  ok "$desktop, $part moments: the stopped web process was ended, the desktop drawn again and the program lived at all ${#moments[@]} moments (met:$seen)"
  exit 0
fi

echo "# killed: the pid; the ms until it appeared, painted, was killed; the ms it had run; the ms until the desktop was drawn again"
# The moments: as soon as the process exists; then each time it has run
# another 100 ms on the processors (its own pace, whatever the load: its
# first paint took some 1,300 ms or more); then from its first paint on.
sweep 800 1500 "paints 0" "paints 200" "paints 1000"

drawn_count=0 aborted=0
for moment in "${moments[@]}"; do
  : >"$E2E_WORK/app.log"
  old=- ends=1
  if [ "$which" = again ]; then
    e2e_start "$VANTORELL_BIN" --tesk-launch-fullscreen
    e2e_until 60 e2e_rendered || fail "the desktop was not drawn before the first end"
    old="$(web_process)"
    [ -n "$old" ] || fail "no web process"
    ends=2
  fi
  # Kills the process at the moment, then waits for the window to wait flat
  # and the desktop to be drawn again.
  e2e_kill_tool "$old" $moment 90
  [ "$which" = again ] || e2e_start "$VANTORELL_BIN" --tesk-launch-fullscreen
  e2e_kill_tool_go
  if [ "$old" != - ]; then
    kill -KILL "$old"
    e2e_until 20 said_times "$restarted" 1 || fail "the program did not say that the page's process ended"
  fi
  outcome=0
  wait "$E2E_KILLER" || outcome=$?
  timing="$(cat "$E2E_WORK/timing")"
  if [ "$outcome" = 3 ]; then
    [ "${moment%% *}" != paints ] || fail "$moment (killed: $timing): the program ended after the page painted"
    # The engine's own abort: its process launcher takes a web process that
    # dies before it reports its id as fatal. Nothing may be left behind.
    e2e_wait_exit 15
    grep -q "readPIDFromPeer: Unexpected short read from PID socket" "$E2E_WORK/app.log" ||
      fail "$moment (killed: $timing): the program ended with status $E2E_STATUS: $(cat "$E2E_WORK/app.log")"
    [ -z "$(e2e_window)" ] || fail "$moment: the program ended and left its window"
    aborted=$((aborted + 1))
    echo "# $moment: the engine aborted the program, leaving no window (killed: $timing)"
    continue
  fi
  [ "$outcome" = 0 ] || fail "$moment (killed: $timing): the desktop was not drawn again"
  e2e_until 20 said_times "$restarted" "$ends" ||
    fail "$moment (killed: $timing): the program did not say that the page's process ended: $(cat "$E2E_WORK/app.log")"
  win="$(e2e_window)"
  e2e_hide_then_show "$win"
  e2e_until 60 e2e_rendered || fail "$moment (killed: $timing): after a hide and a show the desktop is not drawn"
  [ "$(said "loading the page again")" = "$ends" ] ||
    fail "$moment (killed: $timing): the page ended more often than it was killed: $(cat "$E2E_WORK/app.log")"
  drawn_count=$((drawn_count + 1))
  echo "# $moment: drawn (killed: $timing)"
  e2e_stop
done
ok "$which load, $desktop, $part moments: the desktop came back drawn at $drawn_count of ${#moments[@]} moments; at $aborted the engine aborted the program and left no window"
