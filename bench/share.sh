#!/usr/bin/env bash
# Verzano on a file server: the creation run, the collection, the check and undo on a share that
# holds every request for a set latency (bench/slow_share, a FUSE mount), side by side with the
# standard tools on the same share. Needs root (FUSE) and fd-find.
# Usage: bench/share.sh [BUILD_DIR]   (build first: scripts/build.sh)
# LATENCIES (default "1000 10000", microseconds per request), RUNS (default 3); COUNT (default
# 10000) folders at 1 ms; at 10 ms and above COUNT_SLOW (default 2000), as the reference tools
# take minutes per run there. ONLY (a regular expression): only the pairs whose label matches it.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build}
CLI=$PWD/$BUILD/app/verzano-cli
SHARE=$PWD/$BUILD/bench/slow_share
LOOP=$PWD/$BUILD/bench/mkdir_loop
FD=$(command -v fdfind || command -v fd)
BENCH_FAILED=0

BASE=$(mktemp -d /var/tmp/verzano-share.XXXXXX)
SRC=$BASE/source
MNT=$BASE/share
mkdir -p "$SRC" "$MNT"
export XDG_STATE_HOME=$BASE/state XDG_DATA_HOME=$BASE/data
unmount() {
    if mountpoint -q "$MNT"; then
        fusermount3 -u "$MNT" 2> /dev/null || fusermount3 -uz "$MNT"
    fi
}
cleanup() { unmount; rm -rf "$BASE"; }
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

# side LABEL LIMIT OURS THEIRS PREPARE: both commands in turns, RUNS times each after PREPARE;
# prints mean and spread (standard deviation, fastest and slowest run) of each and the ratio.
side() {
    local label=$1 limit=$2 ours=$3 theirs=$4 prepare=$5 json
    [[ $label =~ ${ONLY:-.} ]] || return 0
    json=$(mktemp)
    hyperfine --style none --runs "${RUNS:-3}" --export-json "$json" --prepare "$prepare" \
        "$ours" "$theirs" > /dev/null 2>&1
    python3 - "$label" "$limit" "$json" <<'PY' | tee -a "$BASE/verdicts"
import json, sys
label, limit, path = sys.argv[1], float(sys.argv[2]), sys.argv[3]
ours, theirs = json.load(open(path))["results"]
def shown(r):
    return f"{r['mean']:.2f} s ±{r['stddev'] or 0:.2f} ({r['min']:.2f}-{r['max']:.2f})"
ratio = ours["mean"] / theirs["mean"]
worst = ours["max"] / theirs["min"]
v = "PASS" if ratio <= limit else "FAIL"
print(f"{label}: {shown(ours)} vs {shown(theirs)} -> ratio {ratio:.3f} "
      f"(worst pair {worst:.3f}; target <= {limit:g}) {v}")
PY
    rm -f "$json"
}

# The kernel keeps what the share said about a name for a second (as SMB clients do): a tree
# changed behind the share's back is seen after that.
settle="sleep 1.1"
fresh="rm -rf $SRC/d && mkdir $SRC/d && $settle"

for latency in ${LATENCIES:-1000 10000}; do
    count=${COUNT:-10000}
    ((latency >= 10000)) && count=${COUNT_SLOW:-2000}
    LIST=$BASE/tree-$count.txt
    python3 bench/gen_share_tree.py "$count" "$LIST"
    echo "== $count-folder tree (depth 5, 7 children per folder) on a share with $((latency / 1000)).$((latency % 1000 / 100)) ms per request =="
    "$SHARE" "$SRC" "$MNT" "--latency-us=$latency"
    D=$MNT/d
    side "create vs xargs mkdir -p" 0.12 \
        "$CLI create $LIST $D" "cd $D && xargs -d '\n' mkdir -p -- < $LIST" "$fresh"
    side "create vs a sequential mkdir loop" 0.2 \
        "$CLI create $LIST $D" "cd $D && $LOOP $LIST" "$fresh"

    # The tree made behind the share, then read through it.
    rm -rf "$SRC/d" && mkdir "$SRC/d" && (cd "$SRC/d" && xargs -d '\n' mkdir -p -- < "$LIST")
    sleep 1.1
    side "collect vs find | sort -f" 0.25 \
        "$CLI collect $D > $BASE/ours.txt" \
        "find $D -mindepth 1 -type d | sort -f > $BASE/theirs.txt" "$settle"
    side "collect vs fd -t d" 1 \
        "$CLI collect $D > $BASE/ours.txt" "$FD -t d . $D > $BASE/theirs.txt" "$settle"
    side "check against the full tree vs the same with one worker" 0.25 \
        "$CLI check $LIST $D > $BASE/ours.txt 2>&1" \
        "VERZANO_WORKERS=1 $CLI check $LIST $D > $BASE/theirs.txt 2>&1" "$settle"
    side "undo vs rm -r" 0.2 \
        "$CLI undo > /dev/null" "rm -r $D" \
        "rm -rf $SRC/d && mkdir $SRC/d && $settle && $CLI create $LIST $D && $settle"
    unmount
done
grep -q FAIL "$BASE/verdicts" && BENCH_FAILED=1
exit "$BENCH_FAILED"
