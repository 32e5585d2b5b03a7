#!/usr/bin/env bash
# Configures and builds into build/ with Ninja (warnings are errors). Extra arguments go to cmake's
# configure.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVERZANO_WERROR=ON "$@" >/dev/null
cmake --build build -j"$(nproc)"
