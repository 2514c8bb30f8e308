#!/usr/bin/env bash
# A chat reaction's emoji is drawn in colour. The page embeds no emoji font,
# so that takes the system's colour emoji font. Among the greys of the
# message list, right of the avatars, only an emoji is yellow, orange or green.
source "$(dirname "$0")/lib.sh"
source "$E2E_DIR/browser_lib.sh"
e2e_setup
export APPDATA="$E2E_WORK/appdata"
BROWSER_SPOTS="$E2E_WORK/spots-chat"
node "$E2E_DIR/locate_chat.mjs" "$E2E_WIDTH" "$E2E_HEIGHT" >"$BROWSER_SPOTS" || fail "could not lay the page out in Chromium"

browser_start "$VANTORELL_BIN"
browser_restart_developer "$VANTORELL_BIN"
# Each press is seen to take effect where the chat window's title bar comes
# to stand (and then leaves) before the next: the maximise control is only
# there once the window is in front.
read -r mx my <<<"$(spot maximize)"
bar="$((mx - 60)) $((my - 16)) 120 32"
e2e_shot "$E2E_WORK/closed.rgb"
press $(spot launcher)
e2e_until 20 browser_settled closed $bar || fail "the chat window did not come up at its title bar ($bar)"
e2e_shot "$E2E_WORK/opened.rgb"
press $(spot maximize)
e2e_until 20 browser_settled opened $bar || fail "the chat window's title bar did not leave $bar when maximised"
# A new message comes every 5 to 9 s; about one in five carries reactions.
coloured=0
reaction_in_colour() {
  e2e_shot "$E2E_WORK/chat.rgb" || return 1
  coloured="$(node "$E2E_DIR/pixels.mjs" "$E2E_WORK/chat.rgb" "$E2E_WIDTH" "$E2E_HEIGHT" greener 60 $(spot messages))"
  [ "$coloured" -ge 20 ]
}
deadline=$((SECONDS + 180))
until reaction_in_colour; do
  [ "$SECONDS" -lt "$deadline" ] || fail "no reaction in the chat window was drawn in colour within 180 s"
  sleep 0.5
done
ok "a chat reaction is drawn in colour ($coloured coloured pixels in the message list)"
e2e_stop
