#!/usr/bin/env bash
# scripts/run.sh ends with the editor session's own exit status, whether its
# pshost already ended or still serves when the session ends, and starts
# pshost from the repository's fixture unless PSHOST_FIXTURE names another.
# The script runs from a copy beside stand-ins for the dependency installer,
# the build, the editor and pshost.
set -uo pipefail
run_sh="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/scripts" "$work/build/bin"
cp "$run_sh" "$work/scripts/run.sh"
printf '#!/usr/bin/env bash\nexit 0\n' > "$work/scripts/install-deps.sh"
printf '#!/usr/bin/env bash\nexit 0\n' > "$work/scripts/build.sh"
# The editor ends with the status the case asks for.
printf '#!/usr/bin/env bash\nexit "${EDITOR_STATUS:-0}"\n' > "$work/build/bin/Brindlewick"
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
if [ "$failures" = 0 ]; then
  echo "run.sh exit status: all cases pass"
fi
exit "$failures"
