#!/usr/bin/env bash
# A page framed in the office browser that asks for an alert, a confirm, the
# question before it is left or the print dialog waits on the person, not hung: the dialog stays as long as
# they leave it, past the program's 15 s bound for a page that does not
# answer, and the desktop is not loaded again under it; once answered, the
# page goes on with the answer. A page whose process hangs while its dialog
# shows is given up 15 s after the dialog was answered.
source "$(dirname "$0")/lib.sh"
source "$E2E_DIR/browser_lib.sh"
browser_setup

bound=15  # the program's bound for a started page that does not answer
said() { grep -c "^vantorell: " "$E2E_WORK/app.log" || true; }
unanswered="vantorell: the page did not answer for 15 s; loading the page again"
gave_up() { grep -qxF "$unanswered" "$E2E_WORK/app.log"; }
web_process() { pgrep -g "$APP_PID" -x WebKitWebProces | head -1; }
answered() { grep -qx "/answered/$1" "$E2E_WORK/requests"; }

BROWSER_ADDRESS="${BROWSER_ASKING}alert"
browser_locate office macos
browser_start "$VANTORELL_BIN"
page_process="$(web_process)"
[ -n "$page_process" ] || fail "no web process"

# The framed page, of BROWSER_COLOUR, covers its frame's box on the screen.
framed() { browser_over_frame "$(browser_region)"; }
# The engine's script dialog shades the whole view, the frame too, with black
# at half strength, and stands in the view's middle.
read -r r g b <<<"$BROWSER_COLOUR"
SHADED="$((r / 2)) $((g / 2)) $((b / 2))"
shaded() {
  e2e_shot "$E2E_WORK/shaded.rgb" || return 1
  [ "$(e2e_box "$E2E_WORK/shaded.rgb" "$BROWSER_COLOUR")" = none ] &&
    browser_over_frame "$(e2e_box "$E2E_WORK/shaded.rgb" "$SHADED" $(browser_frame_box))"
}

# stays_unblamed WHAT SHOWN : for the bound and 5 s more, the program says
# nothing, its page keeps its process, and the dialog keeps showing (SHOWN
# holds throughout).
stays_unblamed() {
  local until=$(($(date +%s) + bound + 5))
  while [ "$(date +%s)" -lt "$until" ]; do
    [ "$(said)" = 0 ] || fail "$1: the program gave the page up while its dialog showed: $(cat "$E2E_WORK/app.log")"
    [ "$(web_process)" = "$page_process" ] || fail "$1: the page's web process changed while its dialog showed"
    "$2" || fail "$1: the dialog went away by itself"
    sleep 1
  done
}

# kept WHAT : the page stays as it was, in its process, with nothing said.
kept() {
  [ "$(said)" = 0 ] && [ "$(web_process)" = "$page_process" ] || fail "the $1 reloaded the page: $(cat "$E2E_WORK/app.log")"
}
# held KIND ANSWER : the framed page asks for its KIND of dialog, which is
# left open past the bound and then taken with Enter (its default); the page
# goes on with ANSWER.
held() {
  BROWSER_ADDRESS="${BROWSER_ASKING}$1"
  browser_enter_address
  e2e_until 30 shaded || fail "the $1's dialog never shaded the framed page (shaded colour at $(e2e_box "$E2E_WORK/shaded.rgb" "$SHADED"))"
  stays_unblamed "$1" shaded
  xdotool key Return
  e2e_until 20 answered "$1?$2" || fail "the page did not go on with $2 once its $1 was taken: $(grep answered "$E2E_WORK/requests")"
  e2e_until 10 framed || fail "after its $1 the framed page is not over its frame ($(browser_region))"
  kept "$1"
}
held alert undefined
ok "an alert left open for $((bound + 5)) s keeps the desktop; closed, the page goes on"
held confirm true
ok "a confirm left open for $((bound + 5)) s keeps the desktop; OK reaches the page"

# The question before leaving a page, asked once the framed page was used (a
# click) and another address is entered: left open past the bound, then
# taken with Enter (its default, leave).
BROWSER_ADDRESS="${BROWSER_ASKING}leave"
browser_enter_address
e2e_until 20 framed || fail "the page that asks before it is left is not over its frame ($(browser_region))"
read -r x y w h <<<"$(browser_frame_box)"
press $((x + w / 2)) $((y + h / 2))
e2e_until 10 answered "leave?armed" || fail "the click on the framed page did not reach it"
BROWSER_ADDRESS="$BROWSER_ORIGIN/"
left="$(browser_requests)"
BROWSER_ENTERED=shaded browser_enter_address
stays_unblamed leave shaded
[ "$(browser_requests)" = "$left" ] || fail "the page was left before its question was answered"
xdotool key Return
e2e_until 20 browser_asked_since "$left" || fail "the page was not left once its question was answered"
e2e_until 10 framed || fail "the page entered after the question is not over its frame ($(browser_region))"
kept "question before leaving"
ok "the question before leaving a page, left open for $((bound + 5)) s, keeps the desktop; answered, the page is left"

# The toolkit's print dialog, a window of its own: left open past the bound,
# then cancelled with Escape.
print_dialog() { xdotool search --onlyvisible --name '^Print$' 2>/dev/null | head -1; }
print_shows() { [ -n "$(print_dialog)" ]; }
print_gone() { ! print_shows; }
BROWSER_ADDRESS="${BROWSER_ASKING}print"
browser_enter_address
e2e_until 30 print_shows || fail "the print dialog never showed"
stays_unblamed print print_shows
dialog="$(print_dialog)"
xdotool windowfocus --sync "$dialog"
xdotool key Escape
e2e_until 10 print_gone || fail "Escape did not close the print dialog"
e2e_until 20 answered "print?undefined" || fail "the page did not go on once its print dialog was cancelled"
e2e_until 10 framed || fail "after its print dialog the framed page is not over its frame ($(browser_region))"
kept "print dialog"
ok "a print dialog left open for $((bound + 5)) s keeps the desktop; cancelled, the page goes on"

# The page's process stops while its alert shows: once the alert is
# answered, the page is given up as any page that stops answering, no sooner
# than the bound after the answer.
BROWSER_ADDRESS="${BROWSER_ASKING}alert"
answers_before="$(grep -c '^/answered/' "$E2E_WORK/requests")"
browser_enter_address
e2e_until 30 shaded || fail "the second alert's dialog never shaded the framed page"
kill -STOP "$page_process"
process_state() { awk '{print $3}' "/proc/$page_process/stat" 2>/dev/null; }
process_stopped() { [ "$(process_state)" = T ]; }
e2e_until 5 process_stopped || fail "the page's web process did not stop"
closed_at=$(date +%s%N)
xdotool key Return
# The dialog is the program's own: it goes, though the page cannot draw.
e2e_until 10 eval '! shaded' || fail "Enter did not close the alert of the stopped page"
e2e_until $((bound + 30)) gave_up || fail "the stopped page was never given up after its alert: $(cat "$E2E_WORK/app.log")"
waited=$(( ($(date +%s%N) - closed_at) / 1000000 ))
[ "$waited" -ge $(((bound - 1) * 1000)) ] || fail "the stopped page was given up $waited ms after its alert was answered"
[ "$(said)" = 1 ] || fail "not the one line: $(cat "$E2E_WORK/app.log")"
[ "$(grep -c '^/answered/' "$E2E_WORK/requests")" = "$answers_before" ] || fail "the stopped page answered its alert"
process_gone() { local state; state="$(process_state)"; [ -z "$state" ] || [ "$state" = Z ]; }
e2e_until 10 process_gone || fail "the stopped web process $page_process was left behind"
e2e_until 60 e2e_rendered || fail "the desktop was not drawn again"
e2e_running "$APP_PID" || fail "the program ended"
ok "a page that stops while its alert shows is given up $waited ms after the alert was answered, and drawn again"

# The page's process ends while the print dialog shows, inside the dialog's
# own loop: the page is loaded again at once, as at any end of its process,
# and the dialog, where it is left over, still closes.
crashed="vantorell: the page's web process crashed; loading the page again"
e2e_until 20 eval '[ -n "$(web_process)" ] && [ "$(web_process)" != "$page_process" ]' || fail "no new web process"
page_process="$(web_process)"
BROWSER_ADDRESS="${BROWSER_ASKING}print"
browser_enter_address
e2e_until 30 print_shows || fail "the print dialog never showed again"
kill -KILL "$page_process"
e2e_until 10 grep -qxF "$crashed" "$E2E_WORK/app.log" || fail "the end of the page's process behind the print dialog was not seen: $(cat "$E2E_WORK/app.log")"
e2e_until 60 eval '[ -n "$(web_process)" ] && [ "$(web_process)" != "$page_process" ] && e2e_rendered' ||
  fail "the desktop was not drawn again behind the print dialog"
dialog="$(print_dialog)"
if [ -n "$dialog" ]; then
  xdotool windowfocus --sync "$dialog"
  xdotool key Escape
  e2e_until 10 print_gone || fail "Escape did not close the print dialog of the ended page"
fi
e2e_until 10 e2e_rendered || fail "the desktop is not drawn once the print dialog closed"
[ "$(said)" = 2 ] || fail "not the two lines: $(cat "$E2E_WORK/app.log")"
e2e_running "$APP_PID" || fail "the program ended"
ok "a page whose process ends while its print dialog shows is loaded again at once"
e2e_stop
