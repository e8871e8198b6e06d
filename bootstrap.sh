#!/usr/bin/env bash
# Installs what is missing, builds in Release, then either starts the program
# (`./bootstrap.sh run`) or runs the whole test suite (`./bootstrap.sh test`).
set -euo pipefail
cd "$(dirname "$0")"

mode=${1:-}
case "$mode" in
  run | test) ;;
  *) echo "usage: $0 run|test" >&2; exit 2 ;;
esac

packages=(
  g++ cmake ninja-build clang-format
  qt6-base-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation fonts-dejavu-core
  xvfb xauth
)
missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
if ((${#missing[@]})); then
  sudo=()
  ((EUID == 0)) || sudo=(sudo)
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
    "${missing[@]}"
fi

build=build
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" --parallel

if [[ "$mode" == run ]]; then
  if [[ -x "$build/ui/VorlaneText" ]]; then
    exec "$build/ui/VorlaneText"
  fi
  echo "The window is not built yet; the engine and its tests are." >&2
  exit 0
fi
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)"
