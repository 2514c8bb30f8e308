#!/usr/bin/env bash
# Sets up, builds and runs every test of the page and the host.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup.sh"

cd "$root/web"
npx vitest run
node --test tests/build/
node --test tests/browser/

if [ -f "$root/host/CMakeLists.txt" ]; then
  ctest --test-dir "$root/build/host" --output-on-failure -j"$(nproc)"
fi
