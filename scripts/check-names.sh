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

# Folders whose every file is checked each time. Every other file is checked
# as it changes (the rest of the tree follows the style too; it is left to
# that, to keep the check short).
checked=(model/values platform photoshop tools plugin)
# Folders still being converted: not checked, not even their changed files.
# Move a folder out of here in the change that converts it. (Test fixtures'
# protected members keep their plain names: see tests/.clang-tidy.)
pending=(tests/catalogue/support)

cd "$root"
under() {
  local f="$1" d
  shift
  for d in "$@"; do
    case "$f" in "$d"/*) return 0 ;; esac
  done
  return 1
}
is_pending() {
  under "$1" "${pending[@]}" && ! under "$1" "${checked[@]}"
}

files=()
while IFS= read -r f; do files+=("$f"); done < <(find "${checked[@]}" -name '*.cpp' 2>/dev/null)

# Changed since the merge base with main (when there is one): a header is
# checked through the source file of the same name beside it.
changed=()
base="$(git merge-base HEAD main 2>/dev/null || git merge-base HEAD origin/main 2>/dev/null || true)"
if [ -n "$base" ]; then
  while IFS= read -r f; do
    [ -f "$f" ] && ! is_pending "$f" || continue
    changed+=("$f")
    case "$f" in *.h) f="${f%.h}.cpp" ;; esac
    [ -f "$f" ] && files+=("$f")
  done < <(git diff --name-only "$base" -- '*.cpp' '*.h')
fi

# The build's commands for each source, as clang-tidy reads them: it cannot
# read the compiler's precompiled headers, and a unity build compiles its
# sources only through the files that include them (scripts/compile-commands.py).
db="$build/check-names"
python3 "$root/scripts/compile-commands.py" "$build" "$db"

# Only files the build compiles can be checked. The checked folders always
# hold some: a build that compiles none of them is no build to check.
compiled=()
while IFS= read -r f; do
  if grep -qF "\"file\": \"$root/$f\"" "$db/compile_commands.json"; then
    compiled+=("$f")
  fi
done < <(printf '%s\n' "${files[@]}" | sort -u)

if [ ${#compiled[@]} -eq 0 ]; then
  echo "check-names: no files to check: the build in $build compiles none of ${checked[*]}"
  exit 1
fi

# A finding counts when it lies in a checked folder or in a changed file.
counts() {
  local path="${1#"$root"/}"
  under "$path" "${checked[@]}" && return 0
  local c
  for c in "${changed[@]}"; do
    [ "$c" = "$path" ] && return 0
  done
  return 1
}

echo "check-names: ${#compiled[@]} files"
findings=()
while IFS= read -r line; do
  counts "${line%%:*}" && findings+=("$line")
done < <(printf '%s\n' "${compiled[@]}" |
  xargs -P "$jobs" -n 4 "$tidy" -p "$db" --quiet --header-filter="^$root/" 2>/dev/null |
  grep -E '\[readability-identifier-naming' | sort -u || true)
if [ ${#findings[@]} -ne 0 ]; then
  printf '%s\n' "${findings[@]}"
  echo "check-names: private and protected data members are named m_name"
  exit 1
fi
echo "check-names: every member name follows the style"
