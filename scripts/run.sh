#!/usr/bin/env bash
# Installs what is missing, builds the two programs (no tests, no benchmarks) and runs Verzano:
# the window with the example list when there is a display, otherwise the command-line front end
# on the same list.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/invoking-user.sh
RunAsInvokingUser run scripts/run.sh "$@"
scripts/deps.sh run
scripts/build.sh -DVERZANO_TESTS=OFF -DVERZANO_BENCH=OFF
if [[ -n ${DISPLAY:-} || -n ${WAYLAND_DISPLAY:-} ]]; then
    exec build/app/verzano examples/sample-list.txt
fi
echo "run.sh: no display (neither DISPLAY nor WAYLAND_DISPLAY is set), so no window;" \
    "running the command-line example instead" >&2
out=$(mktemp -d)
echo "verzano-cli create examples/sample-list.txt $out" >&2
build/app/verzano-cli create examples/sample-list.txt "$out"
(cd "$out" && find . -mindepth 1 -type d | sort)
