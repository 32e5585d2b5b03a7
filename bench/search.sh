#!/usr/bin/env bash
# The directory search against find(1) on a generated tree of 100,000 folders.
# Usage: bench/search.sh [BUILD_DIR]   (build first: scripts/build.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build}
DATA=bench/data
CLI=$PWD/$BUILD/app/verzano-cli
WALK=$PWD/$BUILD/bench/walk_bench
source bench/lib.sh
mkdir -p "$DATA"

TREE=$PWD/$DATA/tree-100000
if [[ ! -f $TREE.done ]]; then
    rm -rf "$TREE"
    echo "generating $TREE (about half a minute) ..." >&2
    python3 bench/gen_tree.py 100000 "$TREE"
    touch "$TREE.done"
fi
# sort -f and the sorted list collate alike in this locale.
export LC_ALL=en_US.UTF-8

echo "== directory search, $(find "$TREE" -mindepth 1 -type d | wc -l) folders," \
    "$(find "$TREE" -type f | wc -l) files, depth up to 8 =="

# Each group of commands is timed in turns (bench/turns.py: medians of RUNS rounds, default 9),
# so that the load of a shared machine falls on both sides of a ratio alike.
RUNS=${RUNS:-9}
no_target() {
    python3 -c '
import sys
label, ours, theirs = sys.argv[1], float(sys.argv[2]), float(sys.argv[3])
print(f"{label} (s): {ours:.3f} vs {theirs:.3f} -> ratio {ours / theirs:.2f} (no target)")
' "$@"
}

# The walk against find reading the same metadata, and against find reading only names.
read -r ours printf plain < <(python3 bench/turns.py "$RUNS" \
    "$WALK dirs $TREE" \
    "find $TREE -type d -printf '%T@ %s %p\n'" \
    "find $TREE -type d")
verdict "TSearchDir.Search, records filled, vs find -type d -printf (s)" 1.2 "$ours" "$printf"
no_target "TSearchDir.Search vs plain find -type d" "$ours" "$plain"

read -r ours sorted < <(python3 bench/turns.py "$RUNS" \
    "$CLI collect $TREE" \
    "find $TREE -mindepth 1 -type d | sort -f")
verdict "CollectFolderNames (verzano-cli collect) vs find -mindepth 1 -type d | sort -f (s)" 1.5 \
    "$ours" "$sorted"

# The recursive finder walks the tree, then lists each folder again for its entries; a handler
# in the folder phase changes nothing in that.
read -r ours find asking < <(python3 bench/turns.py "$RUNS" \
    "$WALK files $TREE '*.txt'" \
    "find $TREE -iname '*.txt' -printf '%T@ %s %p\n'" \
    "$WALK asking $TREE '*.txt'")
verdict "TSearchFile *.txt, recursive, vs find -iname '*.txt' -printf (s)" 1.5 "$ours" "$find"
verdict "the same with an OnFindDir handler (s)" 1.5 "$asking" "$find"

exit "$BENCH_FAILED"
