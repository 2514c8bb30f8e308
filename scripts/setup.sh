#!/usr/bin/env bash
# Installs what the build needs (skipping what is there) and builds the page and the host.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

apt_packages=(
  cmake g++ pkg-config libgtest-dev nlohmann-json3-dev libbrotli-dev
  libwebkit2gtk-4.1-dev xvfb xauth xdotool x11-utils chromium
  libx11-dev imagemagick sqlite3 weston xwayland openbox
  xserver-xorg-core xserver-xorg-video-dummy x11-xserver-utils
  fonts-dejavu-core fonts-liberation
  fonts-noto-color-emoji strace xclip
)
# The machine's own Node.js may not come from Debian; only install Debian's when there is none.
command -v npm >/dev/null || apt_packages+=(nodejs npm)
missing=()
for p in "${apt_packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# npm ci only when the lock file changed since the last install.
cd "$root/web"
stamp=node_modules/.vantorell-lock.sha
want="$(sha256sum package-lock.json | cut -d' ' -f1)"
if [ ! -f "$stamp" ] || [ "$(cat "$stamp")" != "$want" ]; then
  npm ci --no-audit --no-fund
  echo "$want" >"$stamp"
fi
npm run --silent build

# The optimised build a user runs; the test script builds the same one with
# warnings fatal (VANTORELL_WERROR=ON).
if [ -f "$root/host/CMakeLists.txt" ]; then
  cmake -S "$root/host" -B "$root/build/host" -DCMAKE_BUILD_TYPE=Release \
    -DVANTORELL_WERROR="${VANTORELL_WERROR:-OFF}" >/dev/null
  cmake --build "$root/build/host" -j"$(nproc)"
fi
