#!/usr/bin/env bash
# With a launcher installed where the program looks for it, the launcher is
# started with no arguments and the program exits 0 without a window.
source "$(dirname "$0")/lib.sh"
e2e_setup
install="$E2E_WORK/install"
# Candidate 2 two folders above the program's own: the search walks up from bin/.
launcher="$E2E_WORK/resources/installer-resources/windows/launcher/vantorell.exe"
mkdir -p "$install/bin" "$(dirname "$launcher")"
cp "$VANTORELL_BIN" "$install/bin/vantorell"
cat >"$launcher" <<'SCRIPT'
#!/bin/sh
echo "$# $PWD $E2E_MARK_VALUE" >"$E2E_MARK.tmp" && mv "$E2E_MARK.tmp" "$E2E_MARK"
SCRIPT
chmod +x "$launcher"
export E2E_MARK="$E2E_WORK/launcher-ran" E2E_MARK_VALUE="inherited"

cd "$E2E_WORK/home"
e2e_start "$install/bin/vantorell"
e2e_wait_exit 20
[ "$E2E_STATUS" != running ] || fail "the program is still running"
[ "$E2E_STATUS" = 0 ] || fail "the program ended with status $E2E_STATUS"
e2e_until 10 test -s "$E2E_MARK" || fail "the launcher was not started"
[ "$(cat "$E2E_MARK")" = "0 $E2E_WORK/home inherited" ] ||
  fail "the launcher saw: $(cat "$E2E_MARK") (want no arguments, our folder and environment)"
[ -z "$(e2e_window)" ] || fail "a window was created"
ok "the launcher is started with no arguments and the program exits 0 without a window"
