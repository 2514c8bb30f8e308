#!/usr/bin/env bash
# From a fullscreen launch until the page's first paint, nothing light shows:
# the window waits in the page's own dark background (#07090d, its root
# style), never in the toolkit's light grey.
source "$(dirname "$0")/lib.sh"
e2e_setup
frames="$E2E_WORK/frames"
mkdir -p "$frames"
"$E2E_LAUNCH_FRAMES" "$frames" 60 &
sampler=$!
e2e_until 10 test -e "$frames/ready" || fail "the screen sampler did not start"
e2e_start "$VANTORELL_BIN" --tesk-launch-fullscreen
wait "$sampler" || fail "the screen sampler failed"
e2e_until 30 e2e_window_viewable || fail "the window was not mapped"

mapfile -t list <"$frames/frames.txt"
[ "${#list[@]}" -ge 2 ] || fail "too few distinct frames before the first paint: ${list[*]}"
read -r _ painted_ms painted_colours <<<"${list[-1]}"
[ "$painted_colours" -gt 200 ] || fail "the page did not paint within 60 s: ${list[-1]}"
waiting=0
for entry in "${list[@]:0:${#list[@]}-1}"; do
  read -r name ms colours <<<"$entry"
  light="$(node "$E2E_DIR/pixels.mjs" "$frames/$name" "$E2E_WIDTH" "$E2E_HEIGHT" light 128)"
  [ "$light" = 0 ] || {
    convert -size "${E2E_WIDTH}x${E2E_HEIGHT}" -depth 8 "rgb:$frames/$name" "$E2E_WORK/light.png"
    fail "at $ms ms, before the first paint ($painted_ms ms), $light light pixels show (see $E2E_WORK/light.png)"
  }
  # The window mapped and flat, the page not painted yet (its first paint
  # carries faint gradients).
  [ "$colours" -le 2 ] && [ "$(e2e_pixel "$frames/$name" $((E2E_WIDTH / 2)) $((E2E_HEIGHT / 2)))" = "7 9 13" ] &&
    waiting=$((waiting + 1))
done
[ "$waiting" -gt 0 ] || fail "no frame caught the window waiting for the page: ${list[*]}"
ok "$(( ${#list[@]} - 1 )) distinct frames before the desktop drew at $painted_ms ms, none light; $waiting show the window waiting flat in #07090d"
