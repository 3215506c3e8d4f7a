#!/usr/bin/env bash
# Configures and builds the project in build/ (or $BUILD_DIR). Extra arguments
# go to CMake, for example -DBRINDLEWICK_SANITIZE=ON. $TARGETS, when set,
# names the targets to build instead of everything.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
jobs="${JOBS:-$(nproc)}"

# ccache caches a compilation that uses a precompiled header only with these
# two allowances; without them every Widgets source would be compiled again.
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:+$CCACHE_SLOPPINESS,}pch_defines,time_macros"

cmake -S "$root" -B "$build" -G Ninja "$@"
# shellcheck disable=SC2086 # TARGETS is a list of names
cmake --build "$build" --parallel "$jobs" ${TARGETS:+--target $TARGETS}
