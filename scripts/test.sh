#!/usr/bin/env bash
# Installs what is missing, builds everything (tests and benchmarks too), runs every test, and
# checks the Debian package.
# Line tables are all the debugging information the tests' reports need.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/invoking-user.sh
RunAsInvokingUser test scripts/test.sh "$@"
scripts/deps.sh test
scripts/build.sh -DVERZANO_TESTS=ON -DVERZANO_BENCH=ON -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG"
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j"$(nproc)"
# The Debian package: built, checked by lintian, installed, run and removed (root's steps through
# sudo for an ordinary user).
tests/install/package_check.sh build . build/tests/ui/grab_check
