#!/usr/bin/env bash
# The check, the journal and undo against the creation run and rm -r on the same tree.
# Usage: bench/runs.sh [BUILD_DIR]   (build first: scripts/build.sh)
# The trees are made and removed dozens of times: they live in RUNS_TMP (default a folder in
# /dev/shm), since removing 100,000 folders on a slow disk takes minutes on both sides alike.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build}
DATA=bench/data
CLI=$PWD/$BUILD/app/verzano-cli
source bench/lib.sh
mkdir -p "$DATA"

TREE=$PWD/$DATA/tree-100k.txt
[[ -f $TREE ]] || python3 bench/gen_list.py tree 100000 "$TREE"
BASE=${RUNS_TMP:-/dev/shm/verzano-bench-runs}
rm -rf "$BASE" && mkdir -p "$BASE"
D=$BASE/dest
# The journals go to a state folder of the benchmark's own.
export XDG_DATA_HOME=$BASE/state
fresh="rm -rf $D && mkdir $D"

echo "== check of the 100,000-line tree list ($BASE) =="
compare "check vs the creation run, empty destination (s)" 1 \
    "$CLI check $TREE $D > /dev/null 2>&1" \
    "$CLI create $TREE $D" \
    --prepare "$fresh"
eval "$fresh" && "$CLI" create "$TREE" "$D"
compare "check vs the creation run, full destination (s)" 1 \
    "$CLI check $TREE $D > /dev/null 2>&1" \
    "$CLI create $TREE $D"

echo "== the journal =="
# A state folder that cannot be made leaves the run without a journal (it says so).
compare "creation run with its journal vs without (s)" 1.1 \
    "$CLI create $TREE $D" \
    "XDG_DATA_HOME=/dev/null/none $CLI create $TREE $D 2> /dev/null" \
    --prepare "$fresh"

echo "== undo of a 100,000-folder run =="
compare "undo vs rm -r of the same tree (s)" 1.2 \
    "$CLI undo > /dev/null" \
    "rm -r $D" \
    --prepare "$fresh && $CLI create $TREE $D"

rm -rf "$BASE"
exit "$BENCH_FAILED"
