#!/usr/bin/env bash
# Sets up, builds and starts the program.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup.sh"
if [ -z "${DISPLAY:-}" ]; then
  echo "run: no display (DISPLAY is not set); see README.md to run it under Xvfb" >&2
  exit 1
fi
# A fullscreen launch: the window covers the primary monitor at once.
exec "$root/build/host/vantorell" --tesk-launch-fullscreen
