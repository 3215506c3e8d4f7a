#!/usr/bin/env bash
# Checks the house's member-name style (private and protected data members are
# m_name; see .clang-tidy) with clang-tidy over the folders that follow it, and
# over every source file changed since this branch left main.
#
#   scripts/check-names.sh [build dir]
#
# The build dir holds compile_commands.json (CMake writes it at configure
# time; Qt folders need a build so that their generated headers exist).
# CLANG_TIDY names the program, JOBS the number of parallel runs.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-${BUILD_DIR:-$root/build}}" && pwd)"
tidy="${CLANG_TIDY:-clang-tidy}"
jobs="${JOBS:-2}"

# Folders whose every file follows the style.
checked=(model/values platform photoshop tools plugin)
# Folders still being converted: not checked, not even their changed files.
# Move a folder to the list above in the change that converts it.
pending=(canvas)

cd "$root"
is_pending() {
  local f
  for f in "${pending[@]}"; do
    case "$1" in "$f"/*) return 0 ;; esac
  done
  return 1
}

files=()
while IFS= read -r f; do files+=("$f"); done < <(find "${checked[@]}" -name '*.cpp' 2>/dev/null)

# Changed since the merge base with main (when there is one): a header is
# checked through the source file of the same name beside it.
base="$(git merge-base HEAD main 2>/dev/null || git merge-base HEAD origin/main 2>/dev/null || true)"
if [ -n "$base" ]; then
  while IFS= read -r f; do
    case "$f" in *.h) f="${f%.h}.cpp" ;; *.cpp) ;; *) continue ;; esac
    [ -f "$f" ] && ! is_pending "$f" && files+=("$f")
  done < <(git diff --name-only "$base" -- '*.cpp' '*.h')
fi

# Only files the build compiles can be checked.
compiled=()
while IFS= read -r f; do
  if grep -qF "\"file\": \"$root/$f\"" "$build/compile_commands.json"; then
    compiled+=("$f")
  fi
done < <(printf '%s\n' "${files[@]}" | sort -u)

if [ ${#compiled[@]} -eq 0 ]; then
  echo "check-names: no files to check"
  exit 0
fi

# Headers are reported when they lie in a top folder of a checked file
# (never in a pending one).
pending_re="$(IFS='|'; echo "${pending[*]}")"
tops="$(printf '%s\n' "${compiled[@]}" | cut -d/ -f1 | sort -u | grep -vxE "$pending_re" | paste -sd'|')"
filter="^$root/($tops)/"

echo "check-names: ${#compiled[@]} files"
out="$(printf '%s\n' "${compiled[@]}" |
  xargs -P "$jobs" -n 4 "$tidy" -p "$build" --quiet --header-filter="$filter" 2>/dev/null |
  grep -E '\[readability-identifier-naming' | sort -u || true)"
if [ -n "$out" ]; then
  echo "$out"
  echo "check-names: private and protected data members are named m_name"
  exit 1
fi
echo "check-names: every member name follows the style"
