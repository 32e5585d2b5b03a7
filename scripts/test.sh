#!/usr/bin/env bash
# Installs what is missing, builds everything (tests and benchmarks too), and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test
scripts/build.sh -DVERZANO_TESTS=ON -DVERZANO_BENCH=ON
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j"$(nproc)"
