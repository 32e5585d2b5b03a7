#!/usr/bin/env bash
# `verzano-cli expand` of a 10-line list into 1,000,000 lines, against bash's brace expansion of
# the same groups written to a file: within 1.5x; its peak memory under 2x the output's size plus
# 30 MB.
# Usage: bench/expand.sh [BUILD_DIR]   (build first: scripts/build.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build}
DATA=bench/data
source bench/lib.sh
mkdir -p "$DATA"
CLI=$BUILD/app/verzano-cli
[[ -x $CLI ]] || { echo "expand.sh: $CLI is missing; build first" >&2; exit 1; }
LIST=$PWD/$DATA/expand-10.txt
OUT=$PWD/$DATA/expand-out.txt
for k in 0 1 2 3 4 5 6 7 8 9; do
    printf '案件%s_{0001-1000}/資料{001-100}\n' "$k"
done > "$LIST"
BASH_EXPAND=$PWD/$DATA/expand-bash.sh
cat > "$BASH_EXPAND" <<SH
for k in 0 1 2 3 4 5 6 7 8 9; do printf '%s\\n' 案件\${k}_{0001..1000}/資料{001..100}; done > '$OUT.bash'
SH

echo "== expand: 10 lines into 1,000,000 =="
compare "expand vs bash brace expansion (s)" 1.5 \
    "$CLI expand --max 1000000 '$LIST' -o '$OUT'" "bash '$BASH_EXPAND'"
cmp -s "$OUT" "$OUT.bash" || { echo "expand.sh: the two outputs differ" >&2; BENCH_FAILED=1; }
size=$(stat -c %s "$OUT")
peak_kib=$( { /usr/bin/time -f '%M' "$CLI" expand --max 1000000 "$LIST" -o "$OUT" ; } 2>&1 | tail -n 1)
python3 -c '
import sys
peak, size = int(sys.argv[1]) / 1024, int(sys.argv[2]) / 1048576
limit = 2 * size + 30
ok = peak < limit
verdict = "PASS" if ok else "FAIL"
print(f"expand peak memory: {peak:.1f} MiB vs 2 x {size:.1f} MiB + 30 MiB = {limit:.1f} MiB {verdict}")
sys.exit(0 if ok else 1)' "$peak_kib" "$size" || BENCH_FAILED=1
rm -f "$OUT" "$OUT.bash" "$BASH_EXPAND"
exit "$BENCH_FAILED"
