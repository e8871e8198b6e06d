#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the suite under a sanitizer and runs it; any report fails the run.
#   tools/sanitize.sh address   AddressSanitizer + UndefinedBehaviorSanitizer, every test
#   tools/sanitize.sh thread    ThreadSanitizer, the tests where threads meet
set -euo pipefail
cd "$(dirname "$0")/.."

kind=${1:-}
case "$kind" in
  address)
    flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
    targets=(all)
    tests='.'
    excluded='clang_format'
    ;;
  thread)
    flags="-fsanitize=thread"
    targets=(vorlane_estimate_tests vorlane_ui_main_tests)
    # The worker alone, then the main window with its worker: rolling, every
    # change of the pool, the display tick, opening and closing under load.
    # The second windows start no thread of ours, but Qt runs a thread pool of
    # its own under them, and those races lie inside uninstrumented Qt.
    tests='RollerThread|ShortLock|Stress|TWindow(Lifecycle|Roll|Parameters|Estimate|Keyboard)\.|TDisplayTimer'
    excluded='clang_format'
    ;;
  *) echo "usage: $0 address|thread" >&2; exit 2 ;;
esac

build="build-$kind"
# Optimised with debug information, and with the assertions left in.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORLANE_BUILD_BENCH=OFF \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g" \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags"
cmake --build "$build" --parallel --target "${targets[@]}"

export ASAN_OPTIONS="abort_on_error=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0"
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1"
ctest --test-dir "$build" --output-on-failure -E "$excluded" -R "$tests"
