#!/usr/bin/env bash
# Installs what is missing, builds the editor, the plug-in and pshost, and
# starts the editor with pshost serving the link.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

# Qt aborts without a display; say so in one line instead. A local X display
# (":N") counts only while its server's socket is there.
has_display() {
  if [ -n "${QT_QPA_PLATFORM:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    return 0
  fi
  case "${DISPLAY:-}" in
    "") return 1 ;;
    :*) local n="${DISPLAY#:}"
        [ -S "/tmp/.X11-unix/X${n%%.*}" ] ;;
    *) return 0 ;;
  esac
}
no_display="Brindlewick needs a display; without one, run it under Xvfb: xvfb-run -a ./scripts/run.sh (Debian package xvfb)."
if ! has_display; then
  echo "$no_display" >&2
  exit 1
fi

# Qt warns at every start when the runtime folder is unset, missing, not the
# user's own or open to others: give it a private one then.
runtime="${XDG_RUNTIME_DIR:-}"
if [ -z "$runtime" ] || [ ! -d "$runtime" ] || [ ! -O "$runtime" ] || [ "$(stat -c %a "$runtime")" != 700 ]; then
  export XDG_RUNTIME_DIR="${TMPDIR:-/tmp}/runtime-$(id -u)"
  mkdir -p "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
fi

# An editor already running on this display is all this start needs: it
# comes to the front, its one line says so, and nothing is built or started.
# (The runtime folder above is where it listens.) A build from before the
# editor knew the look would start a whole editor instead: the time limit
# ends that one.
build="${BUILD_DIR:-$root/build}"
if [ -x "$build/bin/Brindlewick" ] && timeout 10 "$build/bin/Brindlewick" --raise-running 2>/dev/null; then
  exit 0
fi

"$root/scripts/install-deps.sh" "$@"
TARGETS="Brindlewick BrindlewickPSPlugin pshost" "$root/scripts/build.sh" "$@"

# pshost plays the image editor: it serves the link until the editor exits.
# Its messages go to a new file that takes the log's name once it serves, so
# that a pshost that cannot serve (another one holds the ports) neither wipes
# the running one's log nor fails unseen.
# It starts from a described state (pshost --help shows the form): the
# repository's by default, no document open, a few fonts and the presets.
fixture="${PSHOST_FIXTURE:-$root/tools/pshost/start.json}"
starting="$build/pshost-output.log.starting"
"$build/bin/pshost" --serve --fixture "$fixture" --log "$build/pshost-events.log" > "$starting" 2>&1 &
pshost_pid=$!
# The script ends with the session's status: a pshost that already ended
# makes kill fail, which must not become the script's status under set -e.
stop_pshost() {
  local status=$?
  kill -TERM "$pshost_pid" 2>/dev/null || true
  wait "$pshost_pid" 2>/dev/null || true
  exit "$status"
}
trap stop_pshost EXIT
sleep 0.5
if kill -0 "$pshost_pid" 2>/dev/null; then
  mv -f "$starting" "$build/pshost-output.log"
else
  cat "$starting" >&2
  rm -f "$starting"
  echo "run.sh: this pshost does not serve; the editor talks to whichever program holds the ports." >&2
fi

# The editor's own messages pass; Qt's runtime-folder warnings do not, and a
# display that is set but cannot be opened gives the one line above instead
# of Qt's abort.
filter_editor_messages() {
  awk -v hint="$no_display" '
    /XDG_RUNTIME_DIR|runtime directory/ { next }
    /could not connect to display/ { if (!told) print hint; told = 1; skip = 1; next }
    skip { next }
    { print; fflush() }' >&2
}
status=0
# The subshell's own stderr is closed so that bash's note of an aborted
# editor does not reach the user either; the filter writes to fd 4.
{ (
  "$build/bin/Brindlewick" 2>&1 1>&3 3>&- 4>&- | filter_editor_messages 2>&4
) 2>/dev/null; } 3>&1 4>&2 || status=$?
exit "$status"
