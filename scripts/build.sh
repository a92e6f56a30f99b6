#!/bin/sh
# Configures (once) and builds into the folder given as $1, with extra cmake options after it.
set -e
dir="$1"; shift
root="$(cd "$(dirname "$0")/.." && pwd)"
if [ ! -f "$root/$dir/build.ninja" ]; then
  cmake -S "$root" -B "$root/$dir" -G Ninja "$@" >/dev/null
fi
# CATCAFE_TARGET builds that one target (./play builds the game only); unset, everything.
if [ -n "${CATCAFE_TARGET:-}" ]; then
  cmake --build "$root/$dir" --target "$CATCAFE_TARGET"
else
  cmake --build "$root/$dir"
fi
