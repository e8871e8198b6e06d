#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing and builds in Release, then either starts the
# program (`./bootstrap.sh run`: only what the program needs, and only the
# program's target) or runs the whole test suite (`./bootstrap.sh test`:
# everything, the suites and the benchmarks as well). Both build in build/
# with as many jobs as there are cores.
set -euo pipefail
cd "$(dirname "$0")"

mode=${1:-}
case "$mode" in
  run | test) ;;
  *) echo "usage: $0 run|test" >&2; exit 2 ;;
esac

# shellcheck source=tools/lib/build.sh
source tools/lib/build.sh
jobs=$(nproc)
if [[ "$mode" == run ]]; then
  configure_build program
  cmake --build build --parallel "$jobs" --target VorlaneText
  exec build/app/VorlaneText
fi
configure_build everything
cmake --build build --parallel "$jobs"
ctest --test-dir build --output-on-failure --parallel "$jobs"
