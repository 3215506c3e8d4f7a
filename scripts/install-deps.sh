#!/usr/bin/env bash
# Installs the Debian packages the build needs, and nothing when all are there.
# Arguments are the CMake options of the build: -DBRINDLEWICK_FUZZ=ON adds
# clang and its fuzzing runtime, which only that build uses.
#
# As root it runs apt-get itself; otherwise through sudo when sudo works
# without a password prompt (sudo resets the environment, so the
# non-interactive setting goes on sudo's command line). Anyone else is told
# which packages to install.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config ccache
  qt6-base-dev libzmq3-dev cppzmq-dev rapidjson-dev libutfcpp-dev
  libgtest-dev libgmock-dev libbenchmark-dev clang-tidy
  libx11-dev libxtst-dev xvfb
)
for arg in "$@"; do
  case "$arg" in
    -DBRINDLEWICK_FUZZ=ON | -DBRINDLEWICK_FUZZ:BOOL=ON) packages+=(clang libclang-rt-dev) ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  run=(env DEBIAN_FRONTEND=noninteractive)
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  run=(sudo DEBIAN_FRONTEND=noninteractive)
else
  echo "Missing packages: ${missing[*]}" >&2
  echo "Install them as root: apt-get install ${missing[*]}" >&2
  exit 1
fi
echo "Installing: ${missing[*]}"
"${run[@]}" apt-get update -qq
"${run[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
