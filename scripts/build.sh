#!/usr/bin/env bash
# Configures and builds the project in build/ (or $BUILD_DIR). Extra arguments
# go to CMake, for example -DBRINDLEWICK_SANITIZE=ON.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
jobs="${JOBS:-$(nproc)}"

cmake -S "$root" -B "$build" -G Ninja "$@"
cmake --build "$build" --parallel "$jobs"
