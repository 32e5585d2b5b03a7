#!/usr/bin/env bash
# Times CI (.ci/run) from fresh clones of this checkout's HEAD: once with an empty compiler cache
# (a cold machine), once more in a second clone with the cache the first run filled (a warm one).
# Prints each run's wall time and, per build tree, the span of its build and the compile time its
# units took, from Ninja's logs. The cache lives in a scratch folder: yours is not touched.
# Usage: bench/ci-times.sh [cold|warm|both]
set -euo pipefail
cd "$(dirname "$0")/.."
which=${1:-both}
scratch=$(mktemp -d /tmp/verzano-ci-times.XXXXXX)
trap 'rm -rf "$scratch"' EXIT
# The tests that drop root's privilege run the programs from the clone as another user.
chmod 755 "$scratch"
export CCACHE_DIR=$scratch/ccache

split() {
    python3 - "$1" <<'PY'
import os, sys
root = sys.argv[1]
for tree in ("build", "build-asan", "build-fuzz"):
    log = os.path.join(root, tree, ".ninja_log")
    if not os.path.exists(log):
        continue
    spans = []
    for line in open(log):
        if line.startswith("#"):
            continue
        start, end, _, out, _ = line.rstrip("\n").split("\t")
        spans.append((int(start), int(end), out))
    units = [s for s in spans if s[2].endswith((".o", ".gch"))]
    wall = (max(e for _, e, _ in spans) - min(s for s, _, _ in spans)) / 1000
    work = sum(e - s for s, e, _ in units) / 1000
    print(f"  {tree:<11} build {wall:6.1f} s wall, {len(units):3d} units, {work:7.1f} s of compiling")
PY
}

run() {
    local name=$1 clone=$scratch/$1
    git clone -q . "$clone"
    (cd "$clone" && CI=true command time -f '%e %U %S' -o "$scratch/$name.time" bash .ci/run) \
        >"$scratch/$name.log" 2>&1 || {
        tail -n 40 "$scratch/$name.log" >&2
        echo "ci-times: the $name run failed" >&2
        exit 1
    }
    read -r wall user system <"$scratch/$name.time"
    echo "$name: $wall s in all, $(python3 -c "print(round($user + $system))") s of processor time"
    split "$clone"
    ccache --show-stats 2>/dev/null | grep -E '^ *(Hits|Misses):' | sed 's/^ */  ccache /'
    ccache --zero-stats >/dev/null
    rm -rf "$clone"
}

case $which in
    cold) run cold ;;
    warm) run cold >/dev/null; run warm ;;
    both) run cold; run warm ;;
    *) echo "usage: bench/ci-times.sh [cold|warm|both]" >&2; exit 2 ;;
esac
