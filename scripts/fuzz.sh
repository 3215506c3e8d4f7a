#!/usr/bin/env bash
# Builds the fuzz targets with clang under the address and undefined-behaviour
# sanitizers (in build-fuzz/, or $BUILD_DIR) and runs each for a while over its
# seeds (what the writers produce) and the inputs kept in tests/data/fuzz/.
#
#   scripts/fuzz.sh [seconds per target, default 10] [target...]
#
# New findings land in build-fuzz/fuzz-findings/<target>/; an input worth
# keeping goes to tests/data/fuzz/<target>/, where the replay test runs it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build-fuzz}"
seconds="${1:-10}"
shift || true

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  # Every target listed in tests/fuzz/CMakeLists.txt.
  read -r -a targets <<<"$(cd "$root/tests/fuzz" && sed -n 's/^  \([a-z_]*\) [A-Za-z]*Fuzz\.cpp.*/\1/p' CMakeLists.txt | tr '\n' ' ')"
fi

# Only the named targets are built, so that a few cheap ones can run while
# the rest would still take long to compile.
"$root/scripts/install-deps.sh" -DBRINDLEWICK_FUZZ=ON
BUILD_DIR="$build" CC=clang CXX=clang++ TARGETS="${targets[*]/#/fuzz_}" \
  "$root/scripts/build.sh" -DBRINDLEWICK_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ -DBRINDLEWICK_BENCHMARKS=OFF

export ASAN_OPTIONS="detect_leaks=0:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:suppressions=$root/tests/sanitizers/ubsan.supp:${UBSAN_OPTIONS:-}"
export QT_QPA_PLATFORM=offscreen

bin="$build/bin/fuzz"
seeds="$build/fuzz-seeds"
rm -rf "$seeds"
for t in "${targets[@]}"; do
  BW_FUZZ_WRITE_SEEDS="$seeds/$t" "$bin/fuzz_$t"
done

failed=()
for t in "${targets[@]}"; do
  corpus="$build/fuzz-corpus/$t"
  findings="$build/fuzz-findings/$t"
  mkdir -p "$corpus" "$findings"
  kept=()
  [ -d "$root/tests/data/fuzz/$t" ] && kept=("$root/tests/data/fuzz/$t")
  options=()
  case "$t" in
    # Each run of a chain touches so much code that the entropic schedule's
    # bookkeeping would take more time than the runs themselves.
    catalogue_chain) options+=(-entropic=0) ;;
  esac
  echo "== $t (${seconds}s)"
  if ! "$bin/fuzz_$t" -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=2048 -timeout=10 \
      "${options[@]}" -artifact_prefix="$findings/" "$corpus" "$seeds/$t" "${kept[@]}" 2>"$build/fuzz-$t.log"; then
    tail -n 30 "$build/fuzz-$t.log"
    failed+=("$t")
  fi
  grep -E '^Done [0-9]+ runs' "$build/fuzz-$t.log" || true
done
if [ ${#failed[@]} -ne 0 ]; then
  echo "fuzz: findings in ${failed[*]} (see $build/fuzz-findings/)" >&2
  exit 1
fi
echo "fuzz: no findings"
