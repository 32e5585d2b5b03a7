#!/usr/bin/env bash
# Pictures of the dialogs a user passes through most, as a virtual X server shows them: the folder
# browser, the Open and Save dialogs and a text field's context menu, into docs/ (or the folder
# given). They come from the tests that look for English in those dialogs.
# Usage: scripts/screenshots.sh [FOLDER]   (build the tests first: scripts/build.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
OUT=$(realpath "${1:-docs}")
TESTS=build/tests/ui/ui_tests
[[ -x $TESTS ]] || { echo "screenshots.sh: $TESTS is missing; build first" >&2; exit 1; }
xvfb-run -a -s '-screen 0 1024x768x24' env QT_QPA_PLATFORM=xcb VERZANO_SCREENSHOT_DIR="$OUT" \
    "$TESTS" --gtest_filter='JapaneseDialogs.*'
ls "$OUT"/{folder-browser,open-dialog,save-dialog,context-menu}.png
