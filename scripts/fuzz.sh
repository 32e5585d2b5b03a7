#!/usr/bin/env bash
# Builds the list codec's fuzz target (libFuzzer with AddressSanitizer and
# UndefinedBehaviorSanitizer, clang) into build-fuzz/ and runs it for SECONDS (default 60) from the
# seed corpus in tests/fuzz/corpus. A crash or a mismatch fails, leaving the input that caused it
# in build-fuzz/.
# Usage: scripts/fuzz.sh [SECONDS | --build-only]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
cmake -S tests/fuzz -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j"$(nproc)"
[[ $seconds == --build-only ]] && exit 0
# The inputs the run finds go to a scratch copy; the corpus in the repository stays as it is.
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
cp tests/fuzz/corpus/* "$corpus"/
build-fuzz/list_codec_fuzz -max_total_time="$seconds" -max_len=4096 -timeout=10 \
    -dict=tests/fuzz/list.dict -artifact_prefix=build-fuzz/ -print_final_stats=1 "$corpus"
