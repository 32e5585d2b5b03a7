#!/usr/bin/env bash
# Installs what is missing, builds everything (tests and benchmarks too), and runs every test.
# Line tables are all the debugging information the tests' reports need.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test
scripts/build.sh -DVERZANO_TESTS=ON -DVERZANO_BENCH=ON -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG"
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j"$(nproc)"
