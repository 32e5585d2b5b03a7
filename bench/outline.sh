#!/usr/bin/env bash
# `verzano-cli outline` of a 1,000,000-line outline indented with tabs, against awk joining the
# same paths: at most 1x; its peak memory at most 3x the outline's size. A 1,000,000-line `tree`
# drawing of the same folders is timed as well, against perl doing its join.
# Usage: bench/outline.sh [BUILD_DIR]   (build first: scripts/build.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build}
DATA=bench/data
source bench/lib.sh
mkdir -p "$DATA"
CLI=$BUILD/app/verzano-cli
[[ -x $CLI ]] || { echo "outline.sh: $CLI is missing; build first" >&2; exit 1; }
OUTLINE=$PWD/$DATA/outline-1m.txt
DRAWING=$PWD/$DATA/drawing-1m.txt
OUT=$PWD/$DATA/outline-out.txt
[[ -f $OUTLINE ]] || python3 bench/gen_list.py outline 1000000 "$OUTLINE"
# The same folders as `tree` draws them: a rail or a branch of four characters a level.
[[ -f $DRAWING ]] || python3 - "$OUTLINE" "$DRAWING" <<'PY'
import sys
lines = [l.rstrip("\n") for l in open(sys.argv[1], encoding="utf-8")]
depths = [len(l) - len(l.lstrip("\t")) for l in lines]
out = ["."]
last = []  # per depth: whether the entry drawn there is its parent's last child
for i, (line, depth) in enumerate(zip(lines, depths)):
    # The last child when no later sibling comes before the parent's level closes.
    j, is_last = i + 1, True
    while j < len(lines) and depths[j] >= depth:
        if depths[j] == depth:
            is_last = False
            break
        j += 1
    del last[depth:]
    rails = "".join("    " if l else "│   " for l in last)
    out.append(rails + ("└── " if is_last else "├── ") + line.lstrip("\t"))
    last.append(is_last)
open(sys.argv[2], "w", encoding="utf-8").write("\n".join(out) + "\n")
PY
AWK_JOIN='{ d = match($0, /[^\t]/) - 1; p[d] = substr($0, d + 1); s = p[0];
for (i = 1; i <= d; i++) s = s "/" p[i]; print s }'
PERL_JOIN='next if $. == 1; my $d = 0; $d++ while s/^(?:│   |    )//; s/^(?:├── |└── )//;
$#p = $d - 1; push @p, $_; print join("/", @p);'

echo "== outline: 1,000,000 lines ($(du -h "$OUTLINE" | cut -f1) tabs, $(du -h "$DRAWING" | cut -f1) tree) =="
# Both write through the shell: -o would add the sync to disk that awk never does.
compare "tab outline vs awk (s)" 1 \
    "$CLI outline '$OUTLINE' > '$OUT'" "awk '$AWK_JOIN' '$OUTLINE' > '$OUT.ref'"
cmp -s "$OUT" "$OUT.ref" || { echo "outline.sh: the tab outline's outputs differ" >&2; BENCH_FAILED=1; }
compare "tree drawing vs perl (s)" 1 \
    "$CLI outline '$DRAWING' > '$OUT'" "perl -Mutf8 -CSD -nle '$PERL_JOIN' '$DRAWING' > '$OUT.ref'"
cmp -s "$OUT" "$OUT.ref" || { echo "outline.sh: the tree drawing's outputs differ" >&2; BENCH_FAILED=1; }

for input in "$OUTLINE" "$DRAWING"; do
    peak_kib=$( { /usr/bin/time -v "$CLI" outline "$input" > "$OUT"; } 2>&1 |
        awk -F': ' '/Maximum resident set size/ { print $2 }')
    python3 -c '
import os, sys
peak, size = int(sys.argv[1]) / 1024, os.path.getsize(sys.argv[2]) / 1048576
ok = peak <= 3 * size
verdict = "PASS" if ok else "FAIL"
print(f"peak memory of {os.path.basename(sys.argv[2])}: {peak:.1f} MiB vs 3 x {size:.1f} MiB = {3 * size:.1f} MiB ({peak / size:.2f}x) {verdict}")
sys.exit(0 if ok else 1)' "$peak_kib" "$input" || BENCH_FAILED=1
done
rm -f "$OUT" "$OUT.ref"
exit "$BENCH_FAILED"
