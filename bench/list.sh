#!/usr/bin/env bash
# The creation run and the list commands against the standard tools doing the same job.
# Usage: bench/list.sh [BUILD_DIR]   (build first: scripts/build.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build}
DATA=bench/data
CLI=$PWD/$BUILD/app/verzano-cli
source bench/lib.sh
mkdir -p "$DATA"
# The runs' journals go to a state folder of the benchmark's own (and none is moved from the user's).
export XDG_STATE_HOME=$PWD/$DATA/state XDG_DATA_HOME=$PWD/$DATA/data

TREE=$PWD/$DATA/tree-100k.txt
FLAT=$PWD/$DATA/flat-1m.txt
[[ -f $TREE ]] || python3 bench/gen_list.py tree 100000 "$TREE"
[[ -f $FLAT ]] || python3 bench/gen_list.py flat 1000000 "$FLAT"
NUMBERED=$PWD/$DATA/numbered-1m.txt
[[ -f $NUMBERED ]] || python3 bench/gen_list.py numbered 1000000 "$NUMBERED"
DEST=$PWD/$DATA/dest-ours
DEST2=$PWD/$DATA/dest-xargs
OUT=$PWD/$DATA/out.txt

echo "== creation run, 100,000-line tree list (depth 1-6) =="
compare "into an empty folder (s)" 1 \
    "$CLI create $TREE $DEST" \
    "cd $DEST2 && xargs -d '\n' mkdir -p -- < $TREE" \
    --prepare "rm -rf $DEST $DEST2 && mkdir $DEST $DEST2"
compare "over the existing tree (s)" 1 \
    "$CLI create $TREE $DEST" \
    "cd $DEST2 && xargs -d '\n' mkdir -p -- < $TREE"

rm -rf "$DEST" && mkdir "$DEST"
# The walk's own calls: without the journal, whose identity call and write per new folder
# bench/runs.sh times on their own. A state folder beneath a file cannot be made, so the run goes
# without a journal (and says so).
touch "$DATA/no-state"
XDG_STATE_HOME=$PWD/$DATA/no-state/x strace -f -c -o "$DATA/strace.txt" "$CLI" create "$TREE" "$DEST" \
    2> /dev/null
calls=$(awk '$NF == "total" { print $4 }' "$DATA/strace.txt")
folders=$(find "$DEST" -mindepth 1 -type d | wc -l)
python3 -c '
import sys
calls, folders = int(sys.argv[1]), int(sys.argv[2])
per = calls / folders
v = "PASS" if per <= 1.2 else "FAIL"
print(f"system calls per new folder: {calls} / {folders} = {per:.3f} (target <= 1.2) {v}")
' "$calls" "$folders" | tee "$DATA/syscalls.txt"
grep -q PASS "$DATA/syscalls.txt" || BENCH_FAILED=1
rm -rf "$DEST" "$DEST2"

echo "== list commands, 1,000,000 lines ($(du -h "$FLAT" | cut -f1)) =="
compare_each "LC_ALL=en_US.UTF-8 $CLI sort $FLAT -o $OUT" \
    "sort in en_US.UTF-8 vs sort -f in C.UTF-8 (s)" 0.8 "LC_ALL=C.UTF-8 sort -f $FLAT > $OUT" \
    "sort vs sort -f, both in en_US.UTF-8 (s)" 0.4 "LC_ALL=en_US.UTF-8 sort -f $FLAT > $OUT"
compare "sort --natural vs sort -V in ja_JP.UTF-8 (s)" 1.5 \
    "LC_ALL=ja_JP.UTF-8 $CLI sort --natural $NUMBERED -o $OUT" \
    "LC_ALL=ja_JP.UTF-8 sort -V $NUMBERED > $OUT"
compare "serial numbers vs awk (s)" 2 \
    "$CLI number --before $FLAT -o $OUT" \
    "awk '{ printf \"%04d%s\\n\", NR, \$0 }' $FLAT > $OUT"

peak_kb=$( { LC_ALL=en_US.UTF-8 /usr/bin/time -f '%M' "$CLI" sort "$FLAT" -o "$OUT"; } 2>&1 |
    tail -n 1)
size=$(stat -c %s "$FLAT")
python3 -c '
import sys
peak, size = int(sys.argv[1]) * 1024, int(sys.argv[2])
limit = 3 * size + 60 * 1024 * 1024
ok = peak <= limit
v = "PASS" if ok else "FAIL"
print(f"peak memory of the sort: {peak / 2**20:.1f} MiB (target <= 3 x {size / 2**20:.1f} MiB + 60 MiB = {limit / 2**20:.1f} MiB) {v}")
' "$peak_kb" "$size" | tee "$DATA/memory.txt"
grep -q PASS "$DATA/memory.txt" || BENCH_FAILED=1
rm -f "$OUT"

exit "$BENCH_FAILED"
