#!/usr/bin/env bash
# On a local disk the runs must not pay for what makes them fast on a share: the creation run,
# the check, undo and the collection as they choose by themselves, against the same build held
# to one call at a time (VERZANO_WORKERS=1), timed in turns (bench/turns.py, medians).
# Usage: bench/local-calls.sh [BUILD_DIR]   (build first: scripts/build.sh)
# The trees live in LOCAL_TMP (default a folder in /dev/shm); RUNS rounds (default 9).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build}
DATA=bench/data
CLI=$PWD/$BUILD/app/verzano-cli
source bench/lib.sh
tree_list
scratch "${LOCAL_TMP:-/dev/shm/verzano-bench-local}"

turns() {  # LABEL PREPARE OURS: OURS as it chooses, then with VERZANO_WORKERS=1
    read -r auto one < <(python3 bench/turns.py --prepare "$2" "${RUNS:-9}" \
        "$3" "VERZANO_WORKERS=1 $3")
    verdict "$1, by itself vs one call at a time (s, medians)" 1.05 "$auto" "$one"
}
turns "create 100,000-line tree" "$fresh" "$CLI create $TREE $D"
eval "$fresh" && "$CLI" create "$TREE" "$D"
turns "check against the full tree" "true" "$CLI check $TREE $D > $BASE/out.txt 2>&1"
turns "collect the tree" "true" "$CLI collect $D > $BASE/out.txt"
turns "undo" "$fresh && $CLI create $TREE $D" "$CLI undo > $BASE/out.txt"
exit "$BENCH_FAILED"
