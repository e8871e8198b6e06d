#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the fuzz targets in a clang build tree of their own and runs each for
# the given number of seconds; fails when any target finds a fault.
#   fuzz/run.sh SECONDS [BUILD_DIR]
set -euo pipefail

if [[ $# -lt 1 || ! $1 =~ ^[0-9]+$ ]]; then
    echo "usage: $0 SECONDS [BUILD_DIR]" >&2
    exit 2
fi
Duration=$1
Root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
Build=${2:-$Root/build-fuzz}
Targets=(fuzz_roll_pool fuzz_roll_text fuzz_estimate_text fuzz_limit_dice
         fuzz_pools_file fuzz_pool_names)
# 256 bytes is 256 faces for the roll text and some 10^5 counted trials for
# the tally; the other engine targets read fewer, and longer inputs only slow
# the run down. A pools file needs room for a few pools, and a name room to
# pass the bounds of a name's length several times over.
declare -A MaxLength=([fuzz_pools_file]=4096 [fuzz_pool_names]=4096)

# Debian's default clang and its runtimes: the two unversioned packages name
# the same release, so the compiler and its fuzzer and sanitizer libraries
# match.
# Qt's core for the saved pools' targets.
"$Root/tools/install-missing.sh" clang libclang-rt-dev cmake ninja-build qt6-base-dev
Compiler=$(command -v clang++) || {
    echo "no clang++ on the PATH: install Debian's clang (apt-get install clang)" >&2
    exit 1
}
Fuzzer=$("$Compiler" -print-file-name=libclang_rt.fuzzer-x86_64.a)
if [[ ! -f $Fuzzer ]]; then
    Fuzzer=$(find "$("$Compiler" -print-resource-dir)" -name 'libclang_rt.fuzzer*.a' -print -quit)
fi
if [[ -z $Fuzzer || ! -f $Fuzzer ]]; then
    echo "$Compiler has no libFuzzer runtime: install its libclang-rt-dev" >&2
    exit 1
fi

# The preset "fuzz" of CMakePresets.json, in BUILD_DIR, with the clang found
# above; CI's warnings are errors here too.
# shellcheck source=../tools/lib/build.sh
source "$Root/tools/lib/build.sh"
(cd "$Root" && cmake --preset fuzz -B "$Build" -DCMAKE_CXX_COMPILER="$Compiler" "${ci_options[@]}")
cmake --build "$Build" -j2 --target "${Targets[@]}"

export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
Failed=()
for Target in "${Targets[@]}"; do
    # New inputs go to a working corpus in the build tree; the committed
    # seeds are only read.
    Corpus=$Build/corpus/$Target
    Artifacts=$Build/artifacts/$Target
    mkdir -p "$Corpus" "$Artifacts"
    Seeds=()
    if [[ -d $Root/fuzz/corpus/$Target ]]; then
        Seeds=("$Root/fuzz/corpus/$Target")
    fi
    echo "=== $Target: $Duration s"
    if ! "$Build/fuzz/$Target" -max_total_time="$Duration" -max_len="${MaxLength[$Target]:-256}" \
        -print_final_stats=1 -timeout=20 -artifact_prefix="$Artifacts/" "$Corpus" "${Seeds[@]}"; then
        Failed+=("$Target")
    fi
done

if [[ ${#Failed[@]} -gt 0 ]]; then
    echo "fuzzing found faults in: ${Failed[*]} (inputs under $Build/artifacts)" >&2
    exit 1
fi
echo "all fuzz targets ran clean"
