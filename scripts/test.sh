#!/usr/bin/env bash
# Sets up, builds and runs every test of the page and the host; fails when any suite fails.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# The Release build that users run, with every compiler warning an error.
VANTORELL_WERROR=ON bash "$root/scripts/setup.sh"

failed=()
suite() {
  local name="$1"; shift
  echo "== $name"
  if ! "$@"; then failed+=("$name"); fi
}

cd "$root/web"
suite "page unit tests" npx vitest run
suite "built page checks" node --test tests/build/
suite "page in Chromium" node --test tests/browser/

if [ -f "$root/host/CMakeLists.txt" ]; then
  suite "host tests" ctest --test-dir "$root/build/host" --output-on-failure -j"$(nproc)"
fi

if [ ${#failed[@]} -gt 0 ]; then
  echo "FAILED: ${failed[*]}" >&2
  exit 1
fi
echo "all suites passed"
