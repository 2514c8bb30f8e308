# Shared harness of the end-to-end tests: the real program in its own Xvfb
# screen, with its own data, cache, config and temporary folders.
# Source it, then call e2e_setup. Needs VANTORELL_BIN (and VANTORELL_PROBE_BIN,
# VANTORELL_LANGUAGE_PROBE_BIN, E2E_CLOSE_WINDOW, E2E_MAP_LATENCY, E2E_MAP_EVENTS) from ctest.
set -euo pipefail

E2E_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
E2E_WIDTH=${E2E_WIDTH:-1280}
E2E_HEIGHT=${E2E_HEIGHT:-720}
E2E_WORK=""
E2E_X_PID=""
E2E_X_GROUP=""  # process group of a compositor that starts helpers of its own
APP_PID=""
E2E_GROUPS=()  # process groups of the started programs (a group's id is its program's pid)

fail() {
  # Inside a check that e2e_until silences, fd 8 is the test's own stderr.
  local err=2
  { true >&8; } 2>/dev/null && err=8
  echo "not ok - $*" >&"$err"
  if [ -n "$E2E_WORK" ] && [ -d "$E2E_WORK" ]; then
    e2e_shot "$E2E_WORK/failure.rgb" 2>/dev/null || true
    echo "# work folder kept: $E2E_WORK (app log: $E2E_WORK/app.log)" >&"$err"
    cat "$E2E_WORK/app.log" >&"$err" 2>/dev/null || true
    E2E_KEEP=1
  fi
  exit 1
}
ok() { echo "ok - $*"; }

e2e_cleanup() {
  if [ -n "$APP_PID" ] && e2e_own "$APP_PID"; then
    kill "$APP_PID" 2>/dev/null || true
    wait "$APP_PID" 2>/dev/null || true
  fi
  # The web view's helper processes outlive the program for a moment and may
  # still be writing into the work folder: end every started group and wait
  # until none of its processes is left, before the screen and the folder go.
  local g
  for g in "${E2E_GROUPS[@]}"; do
    e2e_end_group "$g" || echo "# processes of group $g did not end: $(e2e_group_pids "$g")" >&2
  done
  if [ -n "$E2E_X_PID" ] && e2e_own "$E2E_X_PID"; then
    kill "$E2E_X_PID" 2>/dev/null || true
    wait "$E2E_X_PID" 2>/dev/null || true
  fi
  if [ -n "$E2E_X_GROUP" ]; then
    e2e_end_group "$E2E_X_GROUP" || echo "# processes of the compositor did not end: $(e2e_group_pids "$E2E_X_GROUP")" >&2
  fi
  if [ -n "$E2E_WORK" ] && [ -d "$E2E_WORK" ] && [ -z "${E2E_KEEP:-}" ]; then
    rm -rf "$E2E_WORK" || echo "# could not remove $E2E_WORK" >&2
  fi
  return 0
}

# Process numbers wrap within minutes on a busy machine, so a number this
# case once used (a group whose processes have all ended, a program reaped
# long ago) may name another case's process by now. A process is this
# case's own when this case's shell is its parent, or when it carries the
# case's mark, which every process started from the case inherits.
# e2e_own PID [PPID] : true when the live process PID is this case's own.
e2e_own() {
  local ppid=${2:-} stat entry
  if [ -z "$ppid" ]; then
    { read -r stat <"/proc/$1/stat"; } 2>/dev/null || return 1
    read -r _ ppid _ <<<"${stat##*) }"
  fi
  [ "$ppid" = "$E2E_SHELL" ] && return 0
  { while IFS= read -r -d '' entry; do
      [ "$entry" = "E2E_CASE=$E2E_WORK" ] && return 0
    done <"/proc/$1/environ"; } 2>/dev/null
  return 1
}

# e2e_running PID : the process is this case's own and has not ended.
e2e_running() {
  local stat state ppid
  { read -r stat <"/proc/$1/stat"; } 2>/dev/null || return 1
  read -r state ppid _ <<<"${stat##*) }"
  [ "$state" != Z ] && e2e_own "$1" "$ppid"
}

# This case's live processes of process group $1 (zombies excluded: they
# write nothing).
e2e_group_pids() {
  local group=$1 p stat rest state ppid pgrp
  for p in /proc/[0-9]*; do
    { read -r stat <"$p/stat"; } 2>/dev/null || continue
    rest="${stat##*) }"  # what follows the command name, which may hold blanks
    read -r state ppid pgrp _ <<<"$rest"
    [ "$pgrp" = "$group" ] || continue
    [ "$state" != Z ] || e2e_threads_left "${p#/proc/}" || continue
    { e2e_own "${p#/proc/}" "$ppid" || e2e_exiting "${p#/proc/}"; } && printf '%s ' "${p#/proc/}"
  done
  return 0
}

# A process ends in steps: its memory goes first, with its environment (and
# the case's mark in it); its first thread turns zombie while the others
# still end; its files, and the locks on them, go with the last. The web
# view's storage process still held the storage database a while after its
# environment read empty, and after its first thread was a zombie.
# e2e_exiting PID : its memory is gone, its files not yet.
e2e_exiting() {
  local first=""
  { IFS= read -r -d '' first <"/proc/$1/environ"; } 2>/dev/null
  [ -z "$first" ] && [ -e "/proc/$1/fd" ]
}
# e2e_threads_left PID : a thread of the process has not ended yet.
e2e_threads_left() {
  local t stat
  for t in /proc/"$1"/task/[0-9]*; do
    { read -r stat <"$t/stat"; } 2>/dev/null || continue
    stat="${stat##*) }"
    [ "${stat%% *}" != Z ] && return 0
  done
  return 1
}

# e2e_wait_group GROUP [TIMEOUT_S] : true once no process of the group is left.
e2e_wait_group() {
  local i
  for i in $(seq $((${2:-10} * 10))); do
    [ -z "$(e2e_group_pids "$1")" ] && return 0
    sleep 0.1
  done
  return 1
}

# e2e_signal_group SIGNAL GROUP : sends the signal to each of this case's
# processes in the group; never to the group's number as a whole, which may
# be another case's group by now.
e2e_signal_group() {
  local p
  for p in $(e2e_group_pids "$2"); do
    kill "-$1" "$p" 2>/dev/null || true
  done
}

# Ends every process of a group started by e2e_start and waits for them.
e2e_end_group() {
  e2e_signal_group TERM "$1"
  e2e_wait_group "$1" 10 && return 0
  e2e_signal_group KILL "$1"
  e2e_wait_group "$1" 5
}

# A fresh work folder that every per-user folder points into.
e2e_work_folders() {
  E2E_WORK="$(mktemp -d "${TMPDIR:-/tmp}/vantorell-e2e.XXXXXX")"
  E2E_SHELL=$BASHPID
  export E2E_CASE="$E2E_WORK"
  trap e2e_cleanup EXIT
  mkdir -p "$E2E_WORK"/{data,cache,config,tmp,home,runtime}
  chmod 700 "$E2E_WORK/runtime"
  export XDG_DATA_HOME="$E2E_WORK/data" XDG_CACHE_HOME="$E2E_WORK/cache" XDG_CONFIG_HOME="$E2E_WORK/config"
  export XDG_RUNTIME_DIR="$E2E_WORK/runtime" HOME="$E2E_WORK/home" TMPDIR="$E2E_WORK/tmp"
  unset WAYLAND_DISPLAY
}

# e2e_await_display NAME : waits for the X server just started to write its
# display number into $E2E_WORK/display, and points DISPLAY at it.
e2e_await_display() {
  local fd_file="$E2E_WORK/display" i
  for i in $(seq 100); do
    [ -s "$fd_file" ] && break
    sleep 0.1
  done
  [ -s "$fd_file" ] || fail "$1 did not start"
  export DISPLAY=":$(tr -d '[:space:]' <"$fd_file")"
}

# Starts a private X screen and points every per-user folder into a fresh work folder.
e2e_setup() {
  e2e_work_folders
  # -noreset: a server whose last client leaves resets, and drops the
  # connections it accepted meanwhile; a program started as the one before
  # ended would find the display refusing it. A session's server lasts.
  # -r: no key autorepeat. On a busy machine xdotool's release of a key can
  # come after the repeat delay, and the server then repeats the key (an
  # address typed "127.0.00.1", a second Space undoing the first); no case
  # holds a key to have it repeat.
  Xvfb -displayfd 9 -noreset -r -screen 0 "${E2E_WIDTH}x${E2E_HEIGHT}x24" -nolisten tcp 9>"$E2E_WORK/display" >"$E2E_WORK/xvfb.log" 2>&1 &
  E2E_X_PID=$!
  e2e_await_display Xvfb
}

# Like e2e_setup, but on a real X server with two RandR monitors (Xorg's dummy
# driver): DUMMY0 1920 x 1080 at the origin (primary) and DUMMY1 1600 x 900
# beside it, without key autorepeat either. Screenshots then cover the whole
# 3520 x 1080 screen.
e2e_setup_two_monitors() {
  e2e_work_folders
  E2E_WIDTH=3520 E2E_HEIGHT=1080
  Xorg -displayfd 9 -noreset -r -nolisten tcp -config "$E2E_DIR/xorg-two-monitors.conf" \
    -logfile "$E2E_WORK/xorg.log" 9>"$E2E_WORK/display" >"$E2E_WORK/xorg.out" 2>&1 &
  E2E_X_PID=$!
  e2e_await_display Xorg
  xrandr --output DUMMY0 --mode 1920x1080 --pos 0x0 --primary &&
    xrandr --newmode 1600x900_60.00 118.25 1600 1696 1856 2112 900 903 908 934 -hsync +vsync &&
    xrandr --addmode DUMMY1 1600x900_60.00 &&
    xrandr --output DUMMY1 --mode 1600x900_60.00 --pos 1920x0 ||
    fail "xrandr could not lay out two monitors"
  [ "$(xrandr --listmonitors | head -1)" = "Monitors: 2" ] || fail "expected two monitors: $(xrandr --listmonitors)"
}

# Colours of the compositor's own desktop in e2e_setup_weston, none of which
# the page shows: a screenshot holding neither is covered.
E2E_WESTON_PANEL="0 255 255"
E2E_WESTON_BACKGROUND="255 0 255"

# Like e2e_setup, but in a private weston (headless, drawn on the processor)
# with its desktop shell: a panel across the top and a background in the
# colours above. WAYLAND_DISPLAY names it; DISPLAY names its Xwayland, which
# starts on first use. E2E_WESTON_SCALE (1 when unset) physical pixels per
# logical one; E2E_WIDTH and E2E_HEIGHT stay the output's physical size.
e2e_setup_weston() {
  local scale=${E2E_WESTON_SCALE:-1}
  e2e_work_folders
  # Xwayland's socket goes there; an X server makes the folder, weston does not.
  [ -d /tmp/.X11-unix ] || { mkdir -p /tmp/.X11-unix && chmod 1777 /tmp/.X11-unix; }
  local hex
  hex() { printf '0xff%02x%02x%02x' $1; }
  printf '[core]\nidle-time=0\n[shell]\nbackground-color=%s\npanel-color=%s\nclock-format=none\nlocking=false\n' \
    "$(hex "$E2E_WESTON_BACKGROUND")" "$(hex "$E2E_WESTON_PANEL")" >"$E2E_WORK/weston.ini"
  setsid weston --config="$E2E_WORK/weston.ini" --backend=headless-backend.so --use-pixman \
    --width=$((E2E_WIDTH / scale)) --height=$((E2E_HEIGHT / scale)) --scale="$scale" \
    --socket=wayland-e2e --xwayland --debug --idle-time=0 \
    >"$E2E_WORK/weston.log" 2>&1 &
  E2E_X_PID=$!
  E2E_X_GROUP=$!
  export WAYLAND_DISPLAY=wayland-e2e
  local i display=""
  for i in $(seq 100); do
    display="$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$E2E_WORK/weston.log")"
    [ -n "$display" ] && break
    e2e_running "$E2E_X_PID" || break
    sleep 0.1
  done
  [ -n "$display" ] || { cat "$E2E_WORK/weston.log" >&2; fail "weston did not start"; }
  export DISPLAY="$display"
  e2e_until 10 e2e_weston_shows_desktop || fail "weston's desktop shell drew no panel and background"
}

# Raw 8-bit RGB of weston's whole output.
e2e_weston_shot() {
  local dir="$E2E_WORK/shots" png
  mkdir -p "$dir"
  rm -f "$dir"/*.png
  (cd "$dir" && weston-screenshooter) >/dev/null 2>&1 || return 1
  png="$(ls "$dir"/*.png 2>/dev/null | head -1)"
  [ -n "$png" ] && convert "$png" -depth 8 "rgb:$1"
}

# The output shows weston's panel and background, drawn (twice the same).
e2e_weston_shows_desktop() {
  local shot="$E2E_WORK/bare.rgb" again="$E2E_WORK/probe.rgb"
  e2e_weston_shot "$shot" && e2e_weston_shot "$again" &&
    [ "$(e2e_box "$shot" "$E2E_WESTON_PANEL")" != none ] &&
    [ "$(e2e_box "$shot" "$E2E_WESTON_BACKGROUND")" != none ] &&
    [ "$(node "$E2E_DIR/pixels.mjs" "$shot" "$E2E_WIDTH" "$E2E_HEIGHT" differ "$again" 0 0 "$E2E_WIDTH" "$E2E_HEIGHT")" = 0 ]
}

# The output shows the bare desktop again: no pixel differs from it.
e2e_weston_uncovered() {
  local shot="$E2E_WORK/probe.rgb"
  e2e_weston_shot "$shot" &&
    [ "$(node "$E2E_DIR/pixels.mjs" "$shot" "$E2E_WIDTH" "$E2E_HEIGHT" differ "$E2E_WORK/bare.rgb" 0 0 "$E2E_WIDTH" "$E2E_HEIGHT")" = 0 ]
}

# "X Y WIDTH HEIGHT" of the window titled "Vantorell" in weston's scene graph,
# in logical pixels (whether it is a Wayland or an Xwayland window), or
# nothing when it has none.
e2e_weston_geometry() {
  weston-debug scene-graph 2>/dev/null | awk '
    /^\tView / {window = ($0 ~ /top-level window .Vantorell./ && $0 !~ /background surface/)}
    window && /position: \(/ {
      gsub(/[(),>-]/, " "); print $2, $3, $4 - $2, $5 - $3; exit
    }'
}

# The window lies over the whole output, no pixel of the panel or the
# background shows, and the page has drawn.
e2e_weston_covered() {
  local shot="$E2E_WORK/probe.rgb"
  local scale=${E2E_WESTON_SCALE:-1}
  [ "$(e2e_weston_geometry)" = "0 0 $((E2E_WIDTH / scale)) $((E2E_HEIGHT / scale))" ] &&
    e2e_weston_shot "$shot" &&
    [ "$(e2e_box "$shot" "$E2E_WESTON_PANEL")" = none ] &&
    [ "$(e2e_box "$shot" "$E2E_WESTON_BACKGROUND")" = none ] &&
    [ "$(e2e_colours "$shot")" -gt 200 ]
}

# e2e_start BINARY ARGS... : starts the program in the background, in a session
# (and process group) of its own that its web view's helper processes share.
# Not job control: the background child is no group leader, so setsid does
# not fork and APP_PID is the program itself.
e2e_start() {
  setsid "$@" >>"$E2E_WORK/app.log" 2>&1 &
  APP_PID=$!
  E2E_GROUPS+=("$APP_PID")
}

# e2e_kill_tool OLD_PIDS ANCHOR AMOUNT_MS TIMEOUT_S [STOP|WATCH] : starts the
# page kill tool (E2E_PAGE_KILL) in the background for the program that the
# next e2e_kill_tool_go names, its output going to $E2E_WORK/timing, and
# returns once the tool runs; sets E2E_KILLER to it. Started after the
# program, the tool began on a loaded machine 2 to 3 s late, when the page
# had painted, and missed the moments it was to watch.
e2e_kill_tool() {
  local handover="$E2E_WORK/kill-group"
  rm -f "$handover" "$handover.ready"
  "$E2E_PAGE_KILL" "@$handover" "$@" >"$E2E_WORK/timing" 2>&1 &
  E2E_KILLER=$!
  e2e_until 60 test -e "$handover.ready" || fail "the page kill tool did not start: $(cat "$E2E_WORK/timing")"
}
# Hands the program (APP_PID) to the tool that e2e_kill_tool started.
e2e_kill_tool_go() {
  echo "$APP_PID" >"$E2E_WORK/kill-group.writing" && mv -f "$E2E_WORK/kill-group.writing" "$E2E_WORK/kill-group"
}

# e2e_helper PROGRAM ARGS... : a program the case needs beside ours, in a
# group of its own that the clean-up ends; sets E2E_HELPER to its group.
# Its output goes to $E2E_WORK/helpers.log.
e2e_helper() {
  setsid "$@" >>"$E2E_WORK/helpers.log" 2>&1 &
  E2E_HELPER=$!
  E2E_GROUPS+=("$E2E_HELPER")
}

# Waits for the program to end; sets E2E_STATUS to its exit status ("running"
# when it did not end). Once it has ended, waits for its web view's helper
# processes too (ending them after 10 s), so that the next start finds the
# data folder free.
e2e_wait_exit() {
  local timeout=${1:-15} i group=$APP_PID
  E2E_STATUS=running
  for i in $(seq $((timeout * 10))); do
    e2e_running "$APP_PID" || break
    sleep 0.1
  done
  e2e_running "$APP_PID" && return 0
  E2E_STATUS=0
  wait "$APP_PID" || E2E_STATUS=$?
  APP_PID=""
  e2e_wait_group "$group" 10 || e2e_end_group "$group" || true
}

# Ends the program (as a signal from the system would) and waits for it and
# its web view's helper processes, like e2e_wait_exit.
e2e_stop() {
  [ -n "$APP_PID" ] || return 0
  # It may end between the two: a failed kill must not end the case.
  { e2e_own "$APP_PID" && kill "$APP_PID" 2>/dev/null; } || true
  e2e_wait_exit 15
}

# The id of the top-level window titled exactly "Vantorell" (not the toolkit's
# leader window), also inside a window manager's frame; nothing when there is
# none. A window destroyed while xwininfo walks the tree (a window manager
# drops a frame on every unmap) ends the walk with an X error: walk again.
e2e_window() {
  local tree i
  for i in $(seq 50); do
    if tree="$(xwininfo -root -tree 2>/dev/null)"; then
      awk '/"Vantorell": \(/ && !/ 10x10\+/ {print $1; exit}' <<<"$tree"
      return 0
    fi
    sleep 0.02
  done
  echo "# e2e_window: the window tree kept changing while it was read" >&2
  return 0
}

# e2e_need_window ID WHO : xwininfo -id and import -window wait for a click
# when given no window (an empty id, or 0), so a helper refuses at once.
# Fails the test (in a command substitution: that substitution).
e2e_need_window() {
  [ -n "$1" ] && [ "$1" != 0 ] && return 0
  fail "$2: no window id (the window lookup found no window)"
}

e2e_map_state() {
  e2e_need_window "$1" e2e_map_state
  xwininfo -id "$1" | awk '/Map State:/ {print $3}'
}
e2e_state_is() {
  e2e_need_window "$1" e2e_state_is
  [ "$(e2e_map_state "$1")" = "$2" ]
}

# "X Y WIDTH HEIGHT" of a window on the screen.
e2e_geometry() {
  e2e_need_window "$1" e2e_geometry
  xwininfo -id "$1" | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4}
    /^ *Width:/ {w=$2} /^ *Height:/ {h=$2} END {print x, y, w, h}'
}
e2e_geometry_is() {
  e2e_need_window "$1" e2e_geometry_is
  [ "$(e2e_geometry "$1")" = "$2" ]
}

# e2e_until TIMEOUT_S COMMAND... : retries the command every 0.2 s.
e2e_until() {
  local timeout=$1 i
  shift
  for i in $(seq $((timeout * 5))); do
    if "$@" 8>&2 >/dev/null 2>&1; then return 0; fi
    sleep 0.2
  done
  return 1
}

e2e_window_exists() { [ -n "$(e2e_window)" ]; }

e2e_window_viewable() {
  local w
  w="$(e2e_window)"
  [ -n "$w" ] && [ "$(e2e_map_state "$w")" = "IsViewable" ]
}

# Raw 8-bit RGB of the whole screen.
e2e_shot() { import -window root -depth 8 "rgb:$1"; }
e2e_pixel() { node "$E2E_DIR/pixels.mjs" "$1" "$E2E_WIDTH" "$E2E_HEIGHT" at "$2" "$3"; }
e2e_colours() { node "$E2E_DIR/pixels.mjs" "$1" "$E2E_WIDTH" "$E2E_HEIGHT" colours; }
# e2e_box SHOT "R G B" [X Y W H] : "X Y WIDTH HEIGHT" around every pixel of that colour, or "none".
e2e_box() { node "$E2E_DIR/pixels.mjs" "$1" "$E2E_WIDTH" "$E2E_HEIGHT" box $2 "${@:3}"; }

# e2e_pixel_is X Y "R G B" [TOLERANCE] : takes a fresh screenshot and compares one pixel.
e2e_pixel_is() {
  local shot="$E2E_WORK/probe.rgb" want=($3) tol=${4:-8} got
  e2e_shot "$shot" || return 1
  got=($(e2e_pixel "$shot" "$1" "$2"))
  local k
  for k in 0 1 2; do
    local d=$((got[k] - want[k]))
    [ ${d#-} -le "$tol" ] || return 1
  done
}

# The page has drawn when the screen holds many colours, not one blank fill.
e2e_rendered() {
  e2e_shot "$E2E_WORK/page.rgb" && [ "$(e2e_colours "$E2E_WORK/page.rgb")" -gt 200 ]
}

# Window 0 would be whichever window is under the pointer.
e2e_close() {
  e2e_need_window "$1" e2e_close
  "$E2E_CLOSE_WINDOW" "$1"
}

# The real page's configuration record "mirefold-config" in the web view's
# local-storage database, in the data folder named by the identifier (an
# SQLite file whose values are UTF-16 text). Fails while there is none.
e2e_store_db() {
  local db
  for db in "$XDG_DATA_HOME/app.vantorell.desktop/localstorage"/*.localstorage; do
    [ -f "$db" ] && sqlite3 -readonly "$db" "SELECT 1 FROM ItemTable WHERE key = 'mirefold-config'" | grep -q 1 &&
      echo "$db" && return 0
  done
  return 1
}
e2e_stored_config() {
  local db hex
  db="$(e2e_store_db)" || return 1
  hex="$(sqlite3 -readonly "$db" "SELECT hex(value) FROM ItemTable WHERE key = 'mirefold-config'")" || return 1
  [ -n "$hex" ] && node -e 'process.stdout.write(Buffer.from(process.argv[1], "hex").toString("utf16le"))' "$hex"
}
# e2e_store_config JSON : replaces the record while the program is not running.
e2e_store_config() {
  local db hex
  db="$(e2e_store_db)" || fail "no local-storage database to write"
  hex="$(node -e 'process.stdout.write(Buffer.from(process.argv[1], "utf16le").toString("hex"))' "$1")"
  sqlite3 "$db" "UPDATE ItemTable SET value = X'$hex' WHERE key = 'mirefold-config'" || fail "could not store $1"
}

# The launcher settings file and the command trigger file of the program, in
# the work folder: sets APPDATA, E2E_SETTINGS and E2E_TRIGGER.
e2e_program_files() {
  export APPDATA="$E2E_WORK/appdata"
  mkdir -p "$APPDATA/Vantorell"
  E2E_SETTINGS="$APPDATA/Vantorell/launcher-settings.json"
  E2E_TRIGGER="$XDG_RUNTIME_DIR/mirefold-command.trigger"
}
# e2e_cover JSON : the launcher settings file with that cover monitor value.
e2e_cover() { printf '{"Language":"en","CoverMonitor":%s}' "$1" >"$E2E_SETTINGS"; }
# The cover monitor text of the launcher settings file, where the monitor
# probe page saves the monitor list it gets.
e2e_listed() {
  node -e 'const s = JSON.parse(require("fs").readFileSync(process.argv[1], "utf8")); process.stdout.write(s.CoverMonitor ?? "")' "$E2E_SETTINGS" 2>/dev/null
}
e2e_listed_is() { [ "$(e2e_listed)" = "$1" ]; }

# e2e_write_trigger FILE FORMAT : writes a command trigger file whole (printf
# FORMAT): under another name, then moved in, so the poller never takes it
# half-written.
e2e_write_trigger() {
  printf "$2" >"$1.writing" && mv -f "$1.writing" "$1"
}

# e2e_hide_then_show WINDOW : "hide", then "show" through the command trigger
# file, waiting for each to take effect (unmapped, then viewable).
e2e_hide_then_show() {
  local trigger="$XDG_RUNTIME_DIR/mirefold-command.trigger"
  e2e_write_trigger "$trigger" hide
  e2e_until 10 e2e_state_is "$1" IsUnMapped || fail "\"hide\" did not unmap the window"
  e2e_write_trigger "$trigger" show
  e2e_until 10 e2e_window_viewable || fail "\"show\" did not map the window"
}
