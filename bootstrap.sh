#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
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
  fonts-liberation fonts-dejavu-core libqt6svg6
  desktop-file-utils appstream librsvg2-bin
  xvfb xauth libxcb1-dev xdotool
  at-spi2-core python3-pyatspi dbus-bin dbus-daemon
)
tools/install-missing.sh "${packages[@]}"

build=build
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" --parallel

if [[ "$mode" == run ]]; then
  exec "$build/ui/VorlaneText"
fi
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)"
