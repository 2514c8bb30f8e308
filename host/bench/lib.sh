# Shared helpers of the efficiency benchmarks: CPU time and memory of every
# process of a started program's process group, read from /proc. Source it
# after host/tests/e2e/lib.sh (which starts the program in a group of its own).

BENCH_HZ=$(getconf CLK_TCK)

# A short label per process: what part of the program it is.
bench_label() {
  local comm
  comm="$(cat "/proc/$1/comm" 2>/dev/null)" || comm="?"
  case "$comm" in
    WebKitWebProces*) echo "web process" ;;
    WebKitNetworkPr*) echo "network process" ;;
    WebKitGPUProces*) echo "GPU process" ;;
    vantorell*) echo "host ($comm)" ;;
    *) echo "$comm" ;;
  esac
}

# "PID TICKS" for every live process of group $1 (utime + stime, in clock ticks).
bench_ticks() {
  local p ticks
  for p in $(e2e_group_pids "$1"); do
    ticks="$(bench_pid_ticks "$p" 2>/dev/null)" || continue  # ended meanwhile
    echo "$p $ticks"
  done
}

# bench_cpu GROUP SECONDS TITLE : CPU share of each process of the group over
# SECONDS, in percent of one core, with its busiest threads, then the sum of
# the processes. Sets BENCH_TOTAL and BENCH_WEB_MAIN, the web process's main
# thread, where the page's own script, style, layout and painting run (percent).
bench_cpu() {
  local group=$1 seconds=$2 title=$3 before after t0 t1
  local p
  declare -A threads_before threads_after
  before="$(bench_ticks "$group")"
  for p in $(e2e_group_pids "$group"); do threads_before[$p]="$(bench_thread_ticks "$p")"; done
  t0=$(date +%s%N)
  sleep "$seconds"
  after="$(bench_ticks "$group")"
  for p in $(e2e_group_pids "$group"); do threads_after[$p]="$(bench_thread_ticks "$p")"; done
  t1=$(date +%s%N)
  echo "$title ($(( (t1 - t0) / 1000000 )) ms):"
  local line pid ticks old label total=0 elapsed_ms=$(( (t1 - t0) / 1000000 ))
  BENCH_WEB_MAIN=0
  while read -r pid ticks; do
    [ -n "$pid" ] || continue
    old="$(awk -v p="$pid" '$1 == p {print $2}' <<<"$before")"
    [ -n "$old" ] || old=0  # started during the window
    local used=$((ticks - old))
    total=$((total + used))
    label="$(bench_label "$pid")"
    printf '  %-22s pid %-7s %6.2f %% of one core\n' "$label" "$pid" \
      "$(bench_share "$used" "$elapsed_ms")"
    bench_thread_use "${threads_before[$pid]:-}" "${threads_after[$pid]:-}" "$elapsed_ms"
    if [ "$label" = "web process" ]; then
      BENCH_WEB_MAIN="$(bench_share "$(bench_main_thread_use "$pid" "${threads_before[$pid]:-}" "${threads_after[$pid]:-}")" "$elapsed_ms")"
    fi
  done <<<"$after"
  BENCH_TOTAL="$(bench_share "$total" "$elapsed_ms")"
  printf '  %-34s %6.2f %% of one core\n' "all processes" "$BENCH_TOTAL"
}

# CPU time of process $1 so far, in clock ticks (utime + stime).
bench_pid_ticks() {
  local stat rest
  read -r stat <"/proc/$1/stat" || return 1
  rest="${stat##*) }"
  # Fields after the name: 1 state ... 12 utime, 13 stime.
  read -r -a f <<<"$rest"
  echo $((f[11] + f[12]))
}

# Percent of one core for TICKS of CPU time over MS milliseconds.
bench_share() { awk -v t="$1" -v ms="$2" -v hz="$BENCH_HZ" 'BEGIN {printf "%.2f", (ms > 0 ? 100 * t / hz * 1000 / ms : 0)}'; }

# "TID TICKS NAME" for every thread of process $1.
bench_thread_ticks() {
  local t stat rest
  for t in /proc/"$1"/task/*; do
    { read -r stat <"$t/stat"; } 2>/dev/null || continue
    rest="${stat##*) }"
    read -r -a f <<<"$rest"
    local name; name="$(cat "$t/comm" 2>/dev/null)"; [ "${t##*/}" != "$1" ] || name="$name (main)"
    echo "${t##*/} $((f[11] + f[12])) $name"
  done
}

# bench_main_thread_use PID BEFORE AFTER : ticks of process PID's main thread
# between two bench_thread_ticks snapshots.
bench_main_thread_use() {
  awk -v p="$1" 'NR == FNR {if ($1 == p) old = $2; next} $1 == p {print $2 - old; found = 1}
    END {if (!found) print 0}' <(echo "$2") <(echo "$3")
}

# bench_thread_use BEFORE AFTER MS : the busiest threads between two
# bench_thread_ticks snapshots, in percent of one core.
bench_thread_use() {
  awk -v ms="$3" -v hz="$BENCH_HZ" 'NR == FNR {old[$1] = $2; next}
    {n = $2 - old[$1]; if (n > 0) {name = $3; for (i = 4; i <= NF; i++) name = name " " $i;
      printf "%d %s\n", n, name}}' <(echo "$1") <(echo "$2") |
    sort -rn | head -4 | awk -v ms="$3" -v hz="$BENCH_HZ" \
      '{n = $1; $1 = ""; printf "      thread %-18s %6.2f %%\n", $0, 100 * n / hz * 1000 / ms}'
}

# bench_memory GROUP TITLE : resident memory of each process (PSS, so shared
# pages count once; RSS where the kernel has no rollup) and the sum, in MiB.
# Sets BENCH_MEMORY (KiB).
bench_memory() {
  local group=$1 title=$2 p kb total=0
  echo "$title:"
  for p in $(e2e_group_pids "$group"); do
    kb="$(awk '/^Pss:/ {print $2; exit}' "/proc/$p/smaps_rollup" 2>/dev/null)"
    [ -n "$kb" ] || kb="$(awk '/^VmRSS:/ {print $2}' "/proc/$p/status" 2>/dev/null)"
    [ -n "$kb" ] || continue
    total=$((total + kb))
    printf '  %-22s pid %-7s %8.1f MiB\n' "$(bench_label "$p")" "$p" "$(awk -v k="$kb" 'BEGIN {print k / 1024}')"
  done
  BENCH_MEMORY=$total
  printf '  %-34s %8.1f MiB\n' "all processes" "$(awk -v k="$total" 'BEGIN {print k / 1024}')"
}

# bench_ratio A B : A / B to two places ("-" when B is zero).
bench_ratio() { awk -v a="$1" -v b="$2" 'BEGIN {if (b > 0) printf "%.2f", a / b; else printf "-"}'; }

# Writes a word into the command trigger file and waits for the window's map state.
bench_command() {
  local word=$1 state=$2 trigger="$XDG_RUNTIME_DIR/mirefold-command.trigger" win i
  win="$(e2e_window)"
  e2e_write_trigger "$trigger" "$word"
  for i in $(seq 500); do
    [ ! -e "$trigger" ] && e2e_state_is "$win" "$state" && return 0
    sleep 0.02
  done
  local left=taken
  [ -e "$trigger" ] && left="still there"
  fail "\"$word\" did not leave the window $state${BENCH_AT:+ at $BENCH_AT} (it is $(e2e_map_state "$win"); the trigger file: $left)"
}

# Launcher settings that put the cover monitor on the whole screen (where "show" maps the window).
bench_cover_screen() {
  export APPDATA="$E2E_WORK/appdata"
  mkdir -p "$APPDATA/Vantorell"
  printf '{"CoverMonitor":" 0:0:%s:%s\\n"}' "$E2E_WIDTH" "$E2E_HEIGHT" >"$APPDATA/Vantorell/launcher-settings.json"
}

# Waits until the page has loaded in a hidden window: the web process exists and
# has been quiet for a while after its start-up burst.
bench_wait_loaded() {
  e2e_until 30 e2e_window_exists || fail "the window was never created"
  local i
  for i in $(seq 60); do
    [ -n "$(bench_web_pid)" ] && break
    sleep 0.5
  done
  [ -n "$(bench_web_pid)" ] || fail "no web process"
  sleep "${1:-8}"
}

bench_web_pid() {
  local p
  for p in $(e2e_group_pids "$APP_PID"); do
    [ "$(cat "/proc/$p/comm" 2>/dev/null)" = WebKitWebProces ] && { echo "$p"; return 0; }
  done
  return 0
}

# bench_seed_developer SEED_BINARY : runs the seed build once on this run's
# data folder, so that the program started next finds the developer profile.
bench_seed_developer() {
  [ -x "$1" ] || fail "no seed build at $1 (cmake --build build/host --target vantorell_seed)"
  e2e_start "$1" --tesk-launch-fullscreen
  e2e_until 60 e2e_pixel_is 10 10 "0 255 0" || fail "the seed page did not store the developer profile"
  sleep 2  # web storage reaches the disk a moment after the write
  e2e_stop
}

# Presses Space in the program's window.
bench_press_space() {
  local win
  win="$(e2e_window)"
  # Through the X test extension (a real key press), into the focused window:
  # the toolkit ignores synthetic key events sent to a window.
  xdotool windowfocus --sync "$win" 2>/dev/null || xdotool windowfocus "$win"
  xdotool key space
}
