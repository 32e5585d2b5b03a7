#!/usr/bin/env bash
# The main window's benchmarks, with their targets:
#   opening, sorting and numbering a 1,000,000-line list through the window (offscreen), each
#   within 1.5x of the same engine command without a window;
#   start to first painted window within 3x of a bare Qt window program started the same way
#   (offscreen, and on a virtual X server).
# Builds nothing: takes the build folder (default build). Lists go to bench/data/.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
lines=${LINES_COUNT:-1000000}
runs=${RUNS:-3}
for program in "$build/bench/window_bench" "$build/bench/bare_window" "$build/app/verzano"; do
    [[ -x $program ]] || { echo "window.sh: $program is missing; build first" >&2; exit 1; }
done

mkdir -p bench/data
list=bench/data/flat-$lines.txt
[[ -f $list ]] || python3 bench/gen_list.py flat "$lines" "$list"

verdict() {  # ratio target
    awk -v r="$1" -v t="$2" 'BEGIN { print (r <= t ? "PASS" : "FAIL") }'
}

echo "== $lines lines through the window vs the engine alone (median of $runs runs, ms)"
printf '%-8s %12s %12s %8s %8s\n' command window engine ratio target
QT_QPA_PLATFORM=offscreen "$build/bench/window_bench" "$list" "$runs" 2>/dev/null |
    while IFS=$'\t' read -r name window engine; do
        if [[ $name == document ]]; then
            printf '(the editor'"'"'s text document alone takes %s ms to hold the list)\n' "$window"
            continue
        fi
        ratio=$(awk -v w="$window" -v e="$engine" 'BEGIN { printf "%.2f", w / e }')
        printf '%-8s %12s %12s %7sx %7sx  %s\n' "$name" "$window" "$engine" "$ratio" 1.5 \
            "$(verdict "$ratio" 1.5)"
    done

startup() {  # label, then the environment runs inside
    local json
    json=$(mktemp)
    "$@" env VERZANO_QUIT_AFTER_PAINT=1 hyperfine -N --warmup 3 --runs 30 --export-json "$json" \
        "$build/app/verzano" "$build/bench/bare_window" >/dev/null 2>&1
    python3 - "$json" <<'PY'
import json, sys
results = json.load(open(sys.argv[1]))["results"]
program, bare = (r["mean"] * 1000 for r in results)
ratio = program / bare
print(f"{program:8.1f} ms  bare {bare:6.1f} ms  {ratio:5.2f}x  3.0x  {'PASS' if ratio <= 3 else 'FAIL'}")
PY
    rm -f "$json"
}

echo "== start to first painted window (mean of 30, hyperfine)"
printf 'offscreen  '
startup env QT_QPA_PLATFORM=offscreen
printf 'X (Xvfb)   '
startup xvfb-run -a env QT_QPA_PLATFORM=xcb
