#!/usr/bin/env bash
# Find and Replace All in the window against sed and grep on the same 1,000,000-line list, one
# occurrence of the replaced text per line and the word to find on the last line only:
#   Replace All (in the window, the list open): within 1.5x of `sed 's/x/y/'` on the file;
#   finding the word from the top: within 1.5x of `grep -n` on the file.
# The window's figures are medians inside one process; sed's and grep's are whole runs (hyperfine).
# Usage: bench/find.sh [BUILD_DIR]   (build first: scripts/build.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build}
DATA=bench/data
source bench/lib.sh
mkdir -p "$DATA"
[[ -x $BUILD/bench/find_bench ]] || { echo "find.sh: $BUILD/bench/find_bench is missing; build first" >&2; exit 1; }
LIST=$PWD/$DATA/find-1m.txt
if [[ ! -f $LIST ]]; then
    python3 - "$LIST" <<'PY'
import sys
with open(sys.argv[1], "w", encoding="utf-8") as out:
    for i in range(1, 1000000):
        out.write(f"{i:07d}/資料x/会議_{i % 97:02d}\n")
    out.write("1000000/資料x/needle\n")
PY
fi

hyperfine_mean() {
    local json
    json=$(mktemp)
    hyperfine --style none --warmup 1 --runs "${RUNS:-5}" --export-json "$json" "$1" >/dev/null 2>&1
    python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["results"][0]["mean"])' "$json"
    rm -f "$json"
}

echo "== find and Replace All on 1,000,000 lines: the window against sed and grep =="
declare -A window
while IFS=$'\t' read -r name seconds; do
    window[$name]=$seconds
done < <(QT_QPA_PLATFORM=offscreen "$BUILD/bench/find_bench" "$LIST" x y needle "${RUNS:-5}" 2>/dev/null)
[[ -n ${window[replace-all]:-} && -n ${window[find]:-} ]] || { echo "find.sh: find_bench failed" >&2; exit 1; }
verdict "Replace All vs sed 's/x/y/' (s)" 1.5 "${window[replace-all]}" \
    "$(hyperfine_mean "sed 's/x/y/' '$LIST' > /dev/null")"
verdict "find on the last line vs grep -n (s)" 1.5 "${window[find]}" \
    "$(hyperfine_mean "grep -n needle '$LIST' > /dev/null")"
exit "$BENCH_FAILED"
