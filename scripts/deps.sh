#!/bin/sh
# Installs the Debian packages the game needs to build, run and test.
# As root it installs what is missing; otherwise it prints the command and fails.
PACKAGES="g++ cmake ninja-build pkg-config libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev \
libsqlite3-dev libcurl4-openssl-dev nlohmann-json3-dev fonts-wqy-microhei fonts-noto-color-emoji \
libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth"

missing=""
for p in $PACKAGES; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done
[ -z "$missing" ] && exit 0

if [ "$(id -u)" = "0" ]; then
  echo "Installing:$missing"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update && apt-get install -y --no-install-recommends $missing || exit 1
else
  echo "Missing packages:$missing"
  echo "Run: sudo apt-get update && sudo apt-get install -y$missing"
  exit 1
fi
