#!/usr/bin/env bash
# scripts/run.sh ends with the editor session's own exit status, whether its
# pshost already ended or still serves when the session ends, and starts
# pshost from the repository's fixture unless PSHOST_FIXTURE names another;
# with an editor already running on the display it prints that editor's one
# line and starts nothing.
# The script runs from a copy beside stand-ins for the dependency installer,
# the build, the editor and pshost.
set -uo pipefail
run_sh="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/scripts" "$work/build/bin"
cp "$run_sh" "$work/scripts/run.sh"
printf '#!/usr/bin/env bash\necho install-deps ran\n' > "$work/scripts/install-deps.sh"
printf '#!/usr/bin/env bash\necho build ran\n' > "$work/scripts/build.sh"
# The editor ends with the status the case asks for. Asked whether one runs
# already, it says so (and succeeds) only when the case has one running.
cat > "$work/build/bin/Brindlewick" <<'EDITOR'
#!/usr/bin/env bash
if [ "${1:-}" = --raise-running ]; then
  [ "${EDITOR_RUNNING:-0}" = 1 ] || exit 1
  echo "Brindlewick is already running on this display; its window was brought to the front."
  exit 0
fi
echo started > "$PSHOST_MARK.editor"
exit "${EDITOR_STATUS:-0}"
EDITOR
# pshost either ends at once or serves until it is told to stop.
cat > "$work/build/bin/pshost" <<'HOST'
#!/usr/bin/env bash
echo "$*" > "$PSHOST_MARK.arguments"
if [ "${PSHOST_SERVES:-0}" = 1 ]; then
  trap 'echo stopped > "$PSHOST_MARK"; exit 0' TERM
  for _ in $(seq 300); do sleep 0.1; done
fi
exit 0
HOST
chmod +x "$work"/scripts/*.sh "$work"/build/bin/*

failures=0
check() {
  local name="$1" expected="$2" serves="$3"
  rm -f "$work/mark"
  local status=0
  BUILD_DIR="$work/build" QT_QPA_PLATFORM=offscreen EDITOR_STATUS="$expected" PSHOST_SERVES="$serves" \
    PSHOST_MARK="$work/mark" timeout 30 bash "$work/scripts/run.sh" > "$work/out" 2>&1 || status=$?
  if [ "$status" != "$expected" ]; then
    echo "FAIL: $name: run.sh ended with $status, the session with $expected"
    cat "$work/out"
    failures=$((failures + 1))
  fi
  if [ "$serves" = 1 ] && [ ! -f "$work/mark" ]; then
    echo "FAIL: $name: the serving pshost was not stopped"
    failures=$((failures + 1))
  fi
}

check "normal session, pshost already ended" 0 0
check "normal session, pshost still serving" 0 1
check "failed session, pshost already ended" 3 0
check "failed session, pshost still serving" 3 1

# The arguments pshost was started with, as the stand-in wrote them.
arguments_of() {
  rm -f "$work/mark.arguments"
  BUILD_DIR="$work/build" QT_QPA_PLATFORM=offscreen PSHOST_MARK="$work/mark" timeout 30 \
    env "$@" bash "$work/scripts/run.sh" > "$work/out" 2>&1
  cat "$work/mark.arguments" 2>/dev/null
}
expect_fixture() {
  local name="$1" fixture="$2"
  shift 2
  local arguments
  arguments="$(arguments_of "$@")"
  case " $arguments " in
    *" --serve "*"--fixture $fixture "*) ;;
    *) echo "FAIL: $name: pshost was started with: $arguments"
       failures=$((failures + 1)) ;;
  esac
}
expect_fixture "the repository's starting state" "$work/tools/pshost/start.json"
expect_fixture "a fixture of the user's" "$work/mine.json" PSHOST_FIXTURE="$work/mine.json"
# A second start while an editor runs on the display: the running one's line
# is all it prints, and nothing is installed, built or started.
rm -f "$work/mark.arguments" "$work/mark.editor"
status=0
BUILD_DIR="$work/build" QT_QPA_PLATFORM=offscreen EDITOR_RUNNING=1 PSHOST_MARK="$work/mark" \
  timeout 30 bash "$work/scripts/run.sh" > "$work/out" 2> "$work/err" || status=$?
if [ "$status" != 0 ] || [ -s "$work/err" ] ||
   [ "$(cat "$work/out")" != "Brindlewick is already running on this display; its window was brought to the front." ]; then
  echo "FAIL: second start: status $status, printed:"
  cat "$work/out" "$work/err"
  failures=$((failures + 1))
fi
if [ -f "$work/mark.arguments" ] || [ -f "$work/mark.editor" ]; then
  echo "FAIL: second start: it started pshost or another editor"
  failures=$((failures + 1))
fi
# Without a running editor the look says nothing and the start goes on.
rm -f "$work/mark.editor"
BUILD_DIR="$work/build" QT_QPA_PLATFORM=offscreen PSHOST_MARK="$work/mark" \
  timeout 30 bash "$work/scripts/run.sh" > "$work/out" 2> "$work/err" || true
if [ ! -f "$work/mark.editor" ] || ! grep -q "build ran" "$work/out" || grep -q "already running" "$work/out"; then
  echo "FAIL: first start: the editor was not started after the build, or the look spoke:"
  cat "$work/out" "$work/err"
  failures=$((failures + 1))
fi
if [ "$failures" = 0 ]; then
  echo "run.sh exit status: all cases pass"
fi
exit "$failures"
