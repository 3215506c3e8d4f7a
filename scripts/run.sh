#!/usr/bin/env bash
# Installs what is missing, builds the editor, the plug-in and pshost, and
# starts the editor with pshost serving the link.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "Brindlewick needs a display; without one, run it under Xvfb: xvfb-run -a ./scripts/run.sh (Debian package xvfb)." >&2
  exit 1
fi

"$root/scripts/install-deps.sh" "$@"
TARGETS="Brindlewick BrindlewickPSPlugin pshost" "$root/scripts/build.sh" "$@"
build="${BUILD_DIR:-$root/build}"

# Qt warns at every start when the runtime folder is unset: give it a private one.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  export XDG_RUNTIME_DIR="${TMPDIR:-/tmp}/runtime-$(id -u)"
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
fi

# pshost plays the image editor: it serves the link until the editor exits.
"$build/bin/pshost" --serve --log "$build/pshost-events.log" &
pshost_pid=$!
trap 'kill -TERM "$pshost_pid" 2>/dev/null; wait "$pshost_pid" 2>/dev/null || true' EXIT
"$build/bin/Brindlewick"
