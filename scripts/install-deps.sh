#!/usr/bin/env bash
# Installs every Debian package the game, its tests and its tools need.
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive
packages=(
  build-essential cmake ninja-build pkg-config git lld
  libsqlite3-dev nlohmann-json3-dev libfmt-dev libpcre2-dev libcurl4-openssl-dev libssl-dev
  libcpp-httplib-dev libboost1.74-dev libsodium-dev libargon2-dev libicu-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev fonts-dejavu-core
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  xvfb xauth sox python3 sqlite3 ccache curl clang-format-14
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
