#!/usr/bin/env bash
# Configures and builds into build/ (warnings are errors). Extra arguments go to cmake's configure.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVERZANO_WERROR=ON "$@" >/dev/null
cmake --build build -j"$(nproc)"
