#!/usr/bin/env bash
# The check, the journal and undo against the creation run and rm -r on the same tree.
# Usage: bench/runs.sh [BUILD_DIR]   (build first: scripts/build.sh)
# The trees are made and removed dozens of times: they live in RUNS_TMP (default a folder in
# /dev/shm), since removing 100,000 folders on a slow disk takes minutes on both sides alike.
# The journal's cost is measured there and on a real disk too: an ext4 file system in an image in
# RUNS_DISK (default /var/tmp), mounted through a loop device (needs root).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build}
DATA=bench/data
CLI=$PWD/$BUILD/app/verzano-cli
source bench/lib.sh
tree_list
BASE=${RUNS_TMP:-/dev/shm/verzano-bench-runs}
rm -rf "$BASE" && mkdir -p "$BASE"
D=$BASE/dest
# The journals go to a state folder of the benchmark's own (and none is moved from the user's).
export XDG_STATE_HOME=$BASE/state XDG_DATA_HOME=$BASE/data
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
# A state folder that cannot be made (beneath a file) leaves the run without a journal (it says
# so). The two runs are timed in turns (bench/turns.py), each into a fresh destination.
touch "$BASE/no-state"
journal() {  # LABEL LIMIT FOLDER
    local d=$3/dest
    mkdir -p "$3"
    read -r with without < <(python3 bench/turns.py --prepare "rm -rf $d && mkdir $d" "${RUNS:-9}" \
        "XDG_STATE_HOME=$3/state $CLI create $TREE $d" \
        "XDG_STATE_HOME=$BASE/no-state/x $CLI create $TREE $d 2> /dev/null")
    verdict "creation run with its journal vs without, $1 (s, medians)" "$2" "$with" "$without"
    rm -rf "$d" "$3/state"
}
journal tmpfs 1.4 "$BASE/tmpfs"
DISK=${RUNS_DISK:-/var/tmp}/verzano-bench-ext4
IMAGE=$DISK.img
mkdir -p "$DISK"
unmount() { mountpoint -q "$DISK" && umount "$DISK"; rm -f "$IMAGE"; rmdir "$DISK"; }
trap unmount EXIT
truncate -s 2G "$IMAGE"
mkfs.ext4 -q -F -N 300000 "$IMAGE"
mount -o loop "$IMAGE" "$DISK"
journal "ext4 on a disk" 1.1 "$DISK"

echo "== undo of a 100,000-folder run =="
compare "undo vs rm -r of the same tree (s)" 1.2 \
    "$CLI undo > /dev/null" \
    "rm -r $D" \
    --prepare "$fresh && $CLI create $TREE $D"

rm -rf "$BASE"
exit "$BENCH_FAILED"
