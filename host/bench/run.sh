#!/usr/bin/env bash
# Builds the host and prints the host's benchmark figures.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
cmake -S "$root/host" -B "$root/build/host" >/dev/null
cmake --build "$root/build/host" -j"$(nproc)" --target vantorell vantorell_asset_bench >/dev/null
"$root/build/host/vantorell_asset_bench" 20
bash "$root/host/bench/startup.sh" "$root/build/host/vantorell" 5
