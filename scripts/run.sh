#!/usr/bin/env bash
# Installs what is missing, builds, and starts the editor.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
build="${BUILD_DIR:-$root/build}"
# pshost plays the image editor: it serves the link until the editor exits.
"$build/bin/pshost" --serve --log "$build/pshost-events.log" &
pshost_pid=$!
trap 'kill -TERM "$pshost_pid" 2>/dev/null; wait "$pshost_pid" 2>/dev/null || true' EXIT
"$build/bin/Brindlewick"
