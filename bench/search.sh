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

# The walk against find reading the same metadata, and against find reading only names.
json=$(mktemp)
hyperfine --style none --warmup 1 --runs "${RUNS:-5}" --export-json "$json" \
    "$WALK dirs $TREE" \
    "find $TREE -type d -printf '%T@ %s %p\n'" \
    "find $TREE -type d" >/dev/null 2>&1
read -r ours printf plain < <(python3 -c '
import json, sys
print(*(r["mean"] for r in json.load(open(sys.argv[1]))["results"]))' "$json")
rm -f "$json"
verdict "TSearchDir.Search, records filled, vs find -type d -printf (s)" 1.2 "$ours" "$printf"
python3 -c '
import sys
ours, plain = float(sys.argv[1]), float(sys.argv[2])
print(f"TSearchDir.Search vs plain find -type d (s): {ours:.3f} vs {plain:.3f} -> ratio {ours / plain:.2f} (no target)")
' "$ours" "$plain"

compare "CollectFolderNames (verzano-cli collect) vs find -mindepth 1 -type d | sort -f (s)" 1.5 \
    "$CLI collect $TREE" \
    "find $TREE -mindepth 1 -type d | sort -f"

json=$(mktemp)
hyperfine --style none --warmup 1 --runs "${RUNS:-5}" --export-json "$json" \
    "$WALK files $TREE '*.txt'" \
    "find $TREE -iname '*.txt' -printf '%T@ %s %p\n'" \
    "$WALK asking $TREE '*.txt'" >/dev/null 2>&1
read -r ours find asking < <(python3 -c '
import json, sys
print(*(r["mean"] for r in json.load(open(sys.argv[1]))["results"]))' "$json")
rm -f "$json"
verdict "TSearchFile *.txt, recursive, vs find -iname '*.txt' -printf (s)" 1.2 "$ours" "$find"
# With OnFindDir assigned the folders come from the level-by-level walk, each folder's listing
# kept for the entries.
python3 -c '
import sys
asking, find = float(sys.argv[1]), float(sys.argv[2])
print(f"the same with an OnFindDir handler (s): {asking:.3f} vs {find:.3f} -> ratio {asking / find:.2f} (no target)")
' "$asking" "$find"

exit "$BENCH_FAILED"
