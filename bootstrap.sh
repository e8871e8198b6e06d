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

# Under sudo in a user's clone, the build would be root's, and the user's
# next run could not write it: the script asks sudo itself for apt-get alone.
owner=$(stat -c %u .)
if ((EUID == 0)) && [[ -n "${SUDO_USER:-}" ]] && ((owner != 0)); then
  echo "Run it as yourself, without sudo: ./bootstrap.sh $mode" >&2
  echo "It asks sudo for apt-get alone, so that build/ stays yours." >&2
  exit 2
fi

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
