#!/usr/bin/env bash
# Starts the program on a virtual X server with a list of Japanese names given as its argument;
# the program grabs its own window after the first paint and quits; the picture is then checked.
# Usage: real_window.sh VERZANO GRAB_CHECK OUT.png
set -euo pipefail
verzano=$1 check=$2 out=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '%s\n' '2026年度/企画/資料' '2026年度/開発/設計' '2026年度/試験/結果' '' \
    '顧客/契約書' 'Projects/Alpha' > "$work/リスト.txt"
rm -f "$out"
timeout 60 xvfb-run -a -s "-screen 0 1024x768x24" \
    env QT_QPA_PLATFORM=xcb VERZANO_GRAB="$out" "$verzano" "$work/リスト.txt"
"$check" "$out"
