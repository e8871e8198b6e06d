#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Cross-builds the engine and the worker with their tests for Windows: the
# 32-bit build must compile and link, the 64-bit tests run under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-missing.sh cmake ninja-build libgtest-dev \
  g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix wine64

for arch in i686 x86_64; do
  cmake -S . -B "build-win-$arch" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE=cmake/mingw.cmake -DVORLANE_MINGW_ARCH="$arch" \
    -DVORLANE_BUILD_UI=OFF -DVORLANE_BUILD_BENCH=OFF
  cmake --build "build-win-$arch" --parallel
done

# A private prefix, no debug chatter, and no offer to install Mono or Gecko.
export WINEPREFIX="$PWD/build-win-x86_64/wine-prefix"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
status=0
for test in build-win-x86_64/dice/tests/*.exe build-win-x86_64/estimate/tests/*.exe; do
  echo "== $test (Wine)"
  timeout 900 "$wine" "$test" --gtest_brief=1 || status=1
done
exit "$status"
