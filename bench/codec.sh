#!/usr/bin/env bash
# The list codec on a 1,000,000-line Shift-JIS CR LF list, as a Japanese Windows user writes it:
#   opening and saving it through the codec (codec_bench, a whole process): within 1x of iconv
#   converting it to UTF-8 and back;
#   the peak memory of that: under 3 x the file size + 30 MB;
#   opening it in the window (offscreen, window_bench): within 1.2x of the codec alone.
# The files are timed in a memory file system (/dev/shm), so that neither side waits for a disk:
# a save also waits until its data is on the disk (fsync), which iconv never does.
# Usage: bench/codec.sh [BUILD_DIR]   (build first: scripts/build.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build}
DATA=bench/data
source bench/lib.sh
mkdir -p "$DATA"
for program in "$BUILD/bench/codec_bench" "$BUILD/bench/window_bench"; do
    [[ -x $program ]] || { echo "codec.sh: $program is missing; build first" >&2; exit 1; }
done
FLAT=$PWD/$DATA/flat-1m.txt
SJIS=$PWD/$DATA/flat-1m-sjis-crlf.txt
[[ -f $FLAT ]] || python3 bench/gen_list.py flat 1000000 "$FLAT"
[[ -f $SJIS ]] || iconv -f UTF-8 -t CP932 "$FLAT" | sed 's/$/\r/' >"$SJIS"
SCRATCH=$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d)
trap 'rm -rf "$SCRATCH"' EXIT
cp "$SJIS" "$SCRATCH/list.txt"
SJIS=$SCRATCH/list.txt
OUT=$SCRATCH/codec-out.txt
UTF8=$SCRATCH/iconv-utf8.txt
BACK=$SCRATCH/iconv-back.txt
size=$(stat -c %s "$SJIS")

echo "== 1,000,000-line Shift-JIS CR LF list, $size bytes =="
"$BUILD/bench/codec_bench" "$SJIS" "$OUT"
if ! cmp -s "$SJIS" "$OUT"; then
    echo "codec_bench did not write the list back byte for byte: FAIL"
    BENCH_FAILED=1
fi
compare "open and save through the codec (s)" 1 \
    "$BUILD/bench/codec_bench $SJIS $OUT" \
    "iconv -f CP932 -t UTF-8 $SJIS >$UTF8 && iconv -f UTF-8 -t CP932 $UTF8 >$BACK"

peak=$( { /usr/bin/time -f %M "$BUILD/bench/codec_bench" "$SJIS" "$OUT" >/dev/null; } 2>&1 | tail -1)
python3 -c '
import sys
peak_kib, size = int(sys.argv[1]), int(sys.argv[2])
peak, limit = peak_kib * 1024, 3 * size + 30 * 2**20
v = "PASS" if peak < limit else "FAIL"
print(f"peak memory of open and save: {peak / 2**20:.1f} MiB "
      f"(target < 3 x {size / 2**20:.1f} MiB + 30 MiB = {limit / 2**20:.1f} MiB) {v}")
' "$peak" "$size" | tee "$DATA/codec-memory.txt"
grep -q PASS "$DATA/codec-memory.txt" || BENCH_FAILED=1

while IFS=$'\t' read -r name window engine; do
    verdict "window: open the list vs the codec alone (ms)" 1.2 "$window" "$engine"
done < <(QT_QPA_PLATFORM=offscreen "$BUILD/bench/window_bench" "$SJIS" "${RUNS:-5}" open 2>/dev/null)
exit "$BENCH_FAILED"
