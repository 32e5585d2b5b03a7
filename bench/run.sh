#!/usr/bin/env bash
# Every benchmark, one section after another; exits non-zero when any target is missed.
# Usage: bench/run.sh [BUILD_DIR]   (build first: scripts/build.sh)
set -uo pipefail
cd "$(dirname "$0")/.."
status=0
for section in bench/list.sh bench/runs.sh bench/search.sh bench/window.sh bench/codec.sh \
    bench/expand.sh bench/outline.sh bench/find.sh bench/share.sh; do
    [[ -x $section ]] || continue
    "$section" "${1:-build}" || status=1
done
exit "$status"
