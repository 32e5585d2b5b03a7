#!/usr/bin/env bash
# The main window against the engine alone, and its start against a bare Qt window:
#   opening, sorting and numbering a 1,000,000-line list through the window (offscreen): each
#   within 1.5x of reading the same file and running the same engine command without widgets;
#   start to the first painted window, Qt's Japanese translations included: within 1.3x of a bare
#   Qt window program started and ended the same way (offscreen, and on a virtual X server).
# Usage: bench/window.sh [BUILD_DIR]   (build first: scripts/build.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build}
DATA=bench/data
source bench/lib.sh
mkdir -p "$DATA"
for program in "$BUILD/bench/window_bench" "$BUILD/bench/bare_window" "$BUILD/app/verzano"; do
    [[ -x $program ]] || { echo "window.sh: $program is missing; build first" >&2; exit 1; }
done
FLAT=$PWD/$DATA/flat-1m.txt
[[ -f $FLAT ]] || python3 bench/gen_list.py flat 1000000 "$FLAT"

echo "== 1,000,000 lines through the window vs the engine alone (median of ${RUNS:-3} runs) =="
while IFS=$'\t' read -r name window engine; do
    verdict "$name (ms)" 1.5 "$window" "$engine"
done < <(QT_QPA_PLATFORM=offscreen "$BUILD/bench/window_bench" "$FLAT" "${RUNS:-3}" 2>/dev/null)

echo "== start to the first painted window, against a bare Qt window (medians of ${RUNS:-30} runs in turns) =="
# Qt paints an update no sooner than one frame of a 60 Hz screen after it was asked for; a start
# that happens to wait for that frame took 16 ms longer, by chance, on either side. Without the wait
# the figures are the programs' own work.
export VERZANO_QUIT_AFTER_PAINT=1 RUNS=${RUNS:-30} QT_QPA_UPDATE_IDLE_TIME=0
QT_QPA_PLATFORM=offscreen start_against_bare "offscreen (s)" "$BUILD"
# On X the comparison runs inside one virtual X server; its verdict comes back as the exit status.
xvfb-run -a env QT_QPA_PLATFORM=xcb BUILD="$BUILD" bash -c '
    source bench/lib.sh
    start_against_bare "Xvfb (s)" "$BUILD"
    exit "$BENCH_FAILED"' || BENCH_FAILED=1
exit "$BENCH_FAILED"
