#!/usr/bin/env bash
# The pictures in docs/ (or the folder given), as a virtual X server shows them: the window with
# an example project's list (screenshot.png), and the dialogs a user passes through most, the
# folder browser, the Open and Save dialogs and a text field's context menu, which come from the
# tests that look for English in those dialogs.
# Usage: scripts/screenshots.sh [FOLDER]   (build the tests first: scripts/build.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
OUT=$(realpath "${1:-docs}")
PROGRAM=build/app/verzano
TESTS=build/tests/ui/ui_tests
for built in "$PROGRAM" "$TESTS"; do
    [[ -x $built ]] || { echo "screenshots.sh: $built is missing; build first" >&2; exit 1; }
done
# The program pictures its own window after the first paint and quits.
timeout 60 xvfb-run -a -s '-screen 0 1024x768x24' env QT_QPA_PLATFORM=xcb \
    VERZANO_GRAB="$OUT/screenshot.png" "$PROGRAM" examples/project-2027.txt
xvfb-run -a -s '-screen 0 1024x768x24' env QT_QPA_PLATFORM=xcb VERZANO_SCREENSHOT_DIR="$OUT" \
    "$TESTS" --gtest_filter='JapaneseDialogs.*'
ls "$OUT"/{screenshot,folder-browser,open-dialog,save-dialog,context-menu}.png
