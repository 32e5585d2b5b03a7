#!/usr/bin/env bash
# A change of the engine must keep every figure of the folder runs: this build's creation run,
# check, undo and collection against another build's (a checkout of the commit before, built
# with scripts/build.sh), each pair timed in turns on tmpfs (bench/turns.py, medians).
# Usage: bench/builds.sh OTHER_BUILD [BUILD]   e.g. bench/builds.sh ../before/build
# The trees live in BUILDS_TMP (default a folder in /dev/shm); RUNS rounds (default 9).
set -euo pipefail
cd "$(dirname "$0")/.."
OTHER=$(cd "$1" && pwd)/app/verzano-cli
BUILD=${2:-build}
DATA=bench/data
CLI=$PWD/$BUILD/app/verzano-cli
source bench/lib.sh
mkdir -p "$DATA"
TREE=$PWD/$DATA/tree-100k.txt
[[ -f $TREE ]] || python3 bench/gen_list.py tree 100000 "$TREE"
BASE=${BUILDS_TMP:-/dev/shm/verzano-bench-builds}
rm -rf "$BASE" && mkdir -p "$BASE"
trap 'rm -rf "$BASE"' EXIT
D=$BASE/dest
export XDG_STATE_HOME=$BASE/state
fresh="rm -rf $D && mkdir $D"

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
exit "$BENCH_FAILED"
