#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the suite under a sanitizer (CMakePresets.json) and runs it; any
# report fails the run.
#   tools/sanitize.sh address   AddressSanitizer + UndefinedBehaviorSanitizer, every test
#   tools/sanitize.sh thread    ThreadSanitizer, every test but the real program's
#                               launches under X
set -euo pipefail
cd "$(dirname "$0")/.."

kind=${1:-}
case "$kind" in
  address)
    preset=asan
    excluded='^clang_format$'
    ;;
  thread)
    preset=tsan
    # Qt and the desktop's libraries are not built for ThreadSanitizer, and
    # what they do among their own threads looks racy to it: tsan.supp stops
    # the interception of calls made from inside them (called_from_lib), so
    # that our code, and every call it makes, stays fully watched. The real
    # program launched under X (a window manager's close, the bus, Orca, the
    # fit on a laptop's screen) is left out: it runs the whole desktop's
    # stack at a sanitizer's speed, which a busy machine's timeouts do not
    # allow for.
    excluded='^clang_format$|^VorlaneText\.(ClosesWith|FiftyLaunches|ReadsOut|KeepsPools|SpeaksEvery|WindowsFit)|^VorlaneText\.StartUp\.broken-platform-plugin$'
    ;;
  *) echo "usage: $0 address|thread" >&2; exit 2 ;;
esac

# shellcheck source=tools/lib/build.sh
source tools/lib/build.sh
cmake --preset "$preset" "${ci_options[@]}"
cmake --build "build-$preset" --parallel "$(nproc)"

export ASAN_OPTIONS="abort_on_error=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0"
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$PWD/tools/tsan.supp:print_suppressions=0"
ctest --test-dir "build-$preset" --output-on-failure --parallel "$(nproc)" -E "$excluded"
