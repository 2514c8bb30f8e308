# Helpers of the trigger, launcher and language cases, on top of lib.sh.

has_window() { [ -n "$(e2e_window)" ]; }
state_is() { [ "$(e2e_map_state "$1")" = "$2" ]; }
geometry_is() { [ "$(e2e_geometry "$1")" = "$2" ]; }

# Ends the program and waits for its web and network processes too, so that
# nothing still writes into the work folder when it is removed.
stop_app() {
  [ -n "$APP_PID" ] || return 0
  local kids="" p
  for p in /proc/[0-9]*; do
    [ "$(awk '{print $4}' "$p/stat" 2>/dev/null)" = "$APP_PID" ] && kids="$kids ${p#/proc/}"
  done
  kill "$APP_PID" 2>/dev/null || true
  wait "$APP_PID" 2>/dev/null || true
  APP_PID=""
  for _ in $(seq 100); do
    local alive=0
    for p in $kids; do kill -0 "$p" 2>/dev/null && alive=1; done
    [ "$alive" = 0 ] && return 0
    sleep 0.1
  done
}

# Writes a command trigger file whole (FILE, printf FORMAT): written under
# another name, then moved in, so the poller never takes it half-written.
write_trigger() {
  printf "$2" >"$1.writing" && mv -f "$1.writing" "$1"
}
