#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Cross-builds the engine and the worker with their tests for Windows: the
# 32-bit build must compile and link, the 64-bit tests run under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-missing.sh cmake ninja-build googletest \
  g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix wine64

# Debian has no Windows build of GoogleTest, but ships its source: each
# architecture builds it with the same toolchain and installs it into its own
# build tree, where find_package(GTest) finds it as any other package.
# Its top folder: the shortest of the package's paths to a CMakeLists.txt.
gtest_source=$(dpkg-query -L googletest | grep '/CMakeLists\.txt$' | awk '{ print length, $0 }' |
  sort -n | head -n 1 | cut -d ' ' -f 2- | xargs -r dirname)
[[ -n $gtest_source ]] || { echo "no GoogleTest sources: install Debian's googletest" >&2; exit 1; }

for arch in i686 x86_64; do
  build=build-win-$arch
  toolchain=(-DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw.cmake" -DVORLANE_MINGW_ARCH="$arch")
  cmake -S "$gtest_source" -B "$build/googletest-build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    "${toolchain[@]}" -DBUILD_GMOCK=OFF -DCMAKE_INSTALL_PREFIX="$PWD/$build/googletest"
  cmake --build "$build/googletest-build" --parallel --target install >/dev/null
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release "${toolchain[@]}" \
    -DGTest_DIR="$PWD/$build/googletest/lib/cmake/GTest" \
    -DVORLANE_BUILD_UI=OFF -DVORLANE_BUILD_BENCH=OFF
  cmake --build "$build" --parallel
done

# Wine's program: on the PATH, or where Debian's wine64 package puts it.
wine=$(command -v wine64 || command -v wine || dpkg-query -L wine64 | grep -m 1 '/wine64$' || true)
[[ -n $wine && -x $wine ]] || { echo "no Wine to run the tests: install Debian's wine64" >&2; exit 1; }

# A private prefix, no debug chatter, and no offer to install Mono or Gecko.
export WINEPREFIX="$PWD/build-win-x86_64/wine-prefix"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
status=0
for test in build-win-x86_64/dice/tests/*.exe build-win-x86_64/estimate/tests/*.exe; do
  echo "== $test (Wine)"
  timeout 900 "$wine" "$test" --gtest_brief=1 || status=1
done
exit "$status"
