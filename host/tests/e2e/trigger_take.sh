#!/usr/bin/env bash
# A command written while the program takes the previous one is kept for the
# next cycle. Every deletion of the program is slowed by 400 ms (strace), and
# "hide" is written once the program has read a "show" and is deleting what
# it took: the window is shown, then ends hidden. Shown lasts only the next
# cycle's pause and deletion, so the map and unmap are recorded as the X
# server reports them rather than looked for.
source "$(dirname "$0")/lib.sh"
e2e_setup
e2e_program_files
e2e_cover '"primary"'
log="$E2E_WORK/strace.log"
command -v strace >/dev/null || fail "strace is not installed (scripts/setup.sh installs it)"

# -I 1: strace ends on the harness's signals (it would block them with -o).
e2e_start strace -f -I 1 --seccomp-bpf -o "$log" -e trace=unlink,unlinkat \
  -e inject=unlink,unlinkat:delay_enter=400000 "$VANTORELL_BIN"
e2e_until 60 e2e_window_exists || fail "the window was never created under strace"
win="$(e2e_window)"
e2e_until 60 test -s "$log" || fail "strace wrote nothing"
events="$E2E_WORK/map-events"
e2e_helper "$E2E_MAP_EVENTS" "$win" "$events"
e2e_until 10 grep -qx ready "$events" || fail "the map event recorder did not start"
recorded() { [ "$(grep -vx ready "$events" | tr '\n' ' ')" = "$1" ]; }

# deletions : how often the program has entered a deletion of a command trigger file (or
# of the name it took one to); the deletion itself is still held back.
deletions() { grep -c 'unlink[a-z]*("[^"]*mirefold-command\.trigger' "$log" || true; }
deleting() { [ "$(deletions)" -gt "$before" ]; }
before="$(deletions)"
e2e_write_trigger "$E2E_TRIGGER" show
e2e_until 10 deleting || fail "the program never deleted the \"show\" it read"
e2e_write_trigger "$E2E_TRIGGER" hide
e2e_until 10 grep -qx map "$events" || fail "\"show\" was not carried out (map events: $(tr '\n' ' ' <"$events"))"
ok "\"show\" is carried out while a \"hide\" is written during its deletion"
e2e_until 10 recorded "map unmap " ||
  fail "the \"hide\" written during the deletion of \"show\" was lost (map events: $(tr '\n' ' ' <"$events"))"
e2e_state_is "$win" IsUnMapped || fail "the window is $(e2e_map_state "$win") after \"show\" and \"hide\""
e2e_until 5 test ! -e "$E2E_TRIGGER" || fail "the command trigger file is still there"
ok "the \"hide\" written meanwhile is carried out at the next cycle"
# The program itself is ended; strace ends with it.
kill "$(cat "/proc/$APP_PID/task/$APP_PID/children")"
e2e_wait_exit 30
[ "$E2E_STATUS" != running ] || fail "the program did not end under strace"
