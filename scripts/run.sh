#!/usr/bin/env bash
# Installs what is missing, builds, and runs Verzano.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh
out=$(mktemp -d)
echo "verzano-cli create examples/sample-list.txt $out" >&2
build/app/verzano-cli create examples/sample-list.txt "$out"
(cd "$out" && find . -mindepth 1 -type d | sort)
