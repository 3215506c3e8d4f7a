#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
"$root/scripts/install-deps.sh" "$@"
"$root/scripts/build.sh" "$@"
export QT_QPA_PLATFORM=offscreen
# Only read by sanitizer builds: fontconfig keeps process-wide caches that the
# leak checker would otherwise report at every exit.
export LSAN_OPTIONS="suppressions=$root/tests/sanitizers/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
# RapidJSON's own harmless pointer arithmetic (see the file).
export UBSAN_OPTIONS="suppressions=$root/tests/sanitizers/ubsan.supp${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
cd "$build"
ctest --output-on-failure --parallel "${JOBS:-$(nproc)}" --timeout 300
