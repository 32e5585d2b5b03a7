#!/usr/bin/env bash
# A change of the engine must keep every figure of the folder runs: this build's creation run,
# check, undo and collection against another build's (a checkout of the commit before, built
# with scripts/build.sh), each pair timed in turns (bench/turns.py, medians): on tmpfs with the
# 100,000-line tree, then (root, for FUSE) on the share stand-in at SHARE_LATENCY microseconds a
# request (default 1000; 0 leaves it out) with the 10,000-folder share tree.
# Usage: bench/builds.sh OTHER_BUILD [BUILD]   e.g. bench/builds.sh ../before/build
# The trees live in BUILDS_TMP (default a folder in /dev/shm); RUNS rounds (default 9 on tmpfs,
# SHARE_RUNS, default 3, on the share).
set -euo pipefail
cd "$(dirname "$0")/.."
OTHER=$(cd "$1" && pwd)/app/verzano-cli
BUILD=${2:-build}
DATA=bench/data
CLI=$PWD/$BUILD/app/verzano-cli
source bench/lib.sh
tree_list
scratch "${BUILDS_TMP:-/dev/shm/verzano-bench-builds}"

turns() {  # LABEL PREPARE COMMAND (with CLI for the program): this build against the other
    read -r ours theirs < <(python3 bench/turns.py --prepare "$2" "${RUNS:-9}" \
        "${3//CLI/$CLI}" "${3//CLI/$OTHER}")
    verdict "$1, this build vs the other (s, medians)" 1.05 "$ours" "$theirs"
}
turns "create 100,000-line tree" "$fresh" "CLI create $TREE $D"
turns "check against an empty folder" "true" "CLI check $TREE $D > $BASE/out.txt 2>&1"
eval "$fresh" && "$CLI" create "$TREE" "$D" >/dev/null
turns "create over the existing tree" "true" "CLI create $TREE $D"
turns "check against the full tree" "true" "CLI check $TREE $D > $BASE/out.txt 2>&1"
turns "collect the tree" "true" "CLI collect $D > $BASE/out.txt"
turns "undo" "$fresh && $CLI create $TREE $D" "CLI undo > $BASE/out.txt"

latency=${SHARE_LATENCY:-1000}
if ((latency > 0)); then
    SHARE=$PWD/$BUILD/bench/slow_share
    SRC=$BASE/source
    MNT=$BASE/share
    mkdir -p "$SRC" "$MNT"
    trap 'mountpoint -q "$MNT" && fusermount3 -uz "$MNT"; rm -rf "$BASE"' EXIT
    LIST=$BASE/share-tree.txt
    python3 bench/gen_share_tree.py 10000 "$LIST"
    "$SHARE" "$SRC" "$MNT" "--latency-us=$latency"
    echo "== on a share with $latency us per request, 10,000 folders =="
    D=$MNT/d
    settle="sleep 1.1"  # what the share said about a name is kept for a second
    fresh="rm -rf $SRC/d && mkdir $SRC/d && $settle"
    RUNS=${SHARE_RUNS:-3}
    turns "create on the share" "$fresh" "CLI create $LIST $D"
    eval "$fresh" && (cd "$SRC/d" && xargs -d '\n' mkdir -p -- < "$LIST") && $settle
    turns "collect on the share" "$settle" "CLI collect $D > $BASE/out.txt"
    turns "check on the share" "$settle" "CLI check $LIST $D > $BASE/out.txt 2>&1"
    turns "undo on the share" "$fresh && $CLI create $LIST $D && $settle" "CLI undo > $BASE/out.txt"
fi
exit "$BENCH_FAILED"
