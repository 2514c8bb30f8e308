#!/usr/bin/env bash
# A page storage folder that cannot be used still lets the desktop come up,
# and one line on stderr at start names the folder and says why: the data
# folder a file, or a read-only folder (a read-only mount, which holds for
# root as well), with or without the storage folder already in it. A usable
# one says nothing.
source "$(dirname "$0")/lib.sh"
e2e_setup

# starts COMMAND... fullscreen, waits for the desktop, stops it; LOG is then
# what it wrote.
run_desktop() {
  : >"$E2E_WORK/app.log"
  e2e_start "$@" "$VANTORELL_BIN" --tesk-launch-fullscreen
  e2e_until 30 e2e_window_viewable || fail "the window was not mapped ($*)"
  e2e_until 40 e2e_rendered || fail "the desktop did not come up ($*)"
  e2e_stop
  LOG="$(cat "$E2E_WORK/app.log")"
}
# says_unusable FOLDER REASON : the log holds exactly one storage line, for that folder and reason.
says_unusable() {
  local want="vantorell: the page's storage folder $1 cannot be used ($2): the desktop's settings will not be kept"
  [ "$(grep -c "storage folder" <<<"$LOG")" = 1 ] && grep -qxF "$want" <<<"$LOG" ||
    fail "expected the line \"$want\", the program wrote: $LOG"
}
# read_only FOLDER : a command prefix that mounts FOLDER read-only over
# itself, in a mount namespace of its own (the machine's mounts stay).
read_only=(unshare -m --propagation private sh -c 'mount --bind -o ro "$0" "$0" && exec "$@"')

file="$E2E_WORK/data-file"
echo "not a folder" >"$file"
run_desktop env XDG_DATA_HOME="$file"
says_unusable "$file/app.vantorell.desktop" "Not a directory"
ok "XDG_DATA_HOME a file: the desktop comes up and stderr names the folder"

empty="$E2E_WORK/read-only-empty"
mkdir -p "$empty"
run_desktop env XDG_DATA_HOME="$empty" "${read_only[@]}" "$empty"
says_unusable "$empty/app.vantorell.desktop" "Read-only file system"
ok "XDG_DATA_HOME a read-only folder: the desktop comes up and stderr names the folder"

kept="$E2E_WORK/read-only-kept"
mkdir -p "$kept/app.vantorell.desktop"
run_desktop env XDG_DATA_HOME="$kept" "${read_only[@]}" "$kept"
says_unusable "$kept/app.vantorell.desktop" "Read-only file system"
ok "the storage folder there but read-only: the desktop comes up and stderr names it"

run_desktop env
grep -q "storage folder" <<<"$LOG" && fail "a usable storage folder was reported: $LOG"
ok "a usable storage folder is not reported"
