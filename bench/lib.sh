# Shared helpers of the benchmark scripts: side-by-side timing with hyperfine and a verdict line.
# Source it; BUILD and DATA must be set.

BENCH_FAILED=0

# tree_list: sets TREE to the 100,000-line tree list (bench/gen_list.py tree), made once in DATA.
tree_list() {
    mkdir -p "$DATA"
    TREE=$PWD/$DATA/tree-100k.txt
    [[ -f $TREE ]] || python3 bench/gen_list.py tree 100000 "$TREE"
}

# scratch DIR: makes DIR afresh as BASE (removed on exit), with D the destination in it, the
# journals' state folder in it, and `fresh` the command that empties D.
scratch() {
    BASE=$1
    rm -rf "$BASE" && mkdir -p "$BASE"
    trap 'rm -rf "$BASE"' EXIT
    D=$BASE/dest
    export XDG_STATE_HOME=$BASE/state
    fresh="rm -rf $D && mkdir $D"
}

# compare LABEL LIMIT OURS THEIRS [hyperfine options...]: times both commands side by side and
# prints OURS/THEIRS against LIMIT ("at most LIMIT times THEIRS").
compare() {
    local label=$1 limit=$2 ours=$3 theirs=$4
    shift 4
    local json
    json=$(mktemp)
    hyperfine --style none --warmup 1 --runs "${RUNS:-5}" --export-json "$json" "$@" \
        "$ours" "$theirs" >/dev/null 2>&1
    verdict "$label" "$limit" $(python3 -c '
import json, sys
r = json.load(open(sys.argv[1]))["results"]
print(r[0]["mean"], r[1]["mean"])' "$json")
    rm -f "$json"
}

# compare_each OURS LABEL LIMIT THEIRS [LABEL LIMIT THEIRS]...: times OURS and every THEIRS in one
# hyperfine run, so that the machine's load of the moment falls on every ratio alike, and prints a
# verdict per pair ("OURS at most LIMIT times THEIRS").
compare_each() {
    local ours=$1
    shift
    local labels=() limits=() commands=("$ours")
    while (($#)); do
        labels+=("$1") limits+=("$2") commands+=("$3")
        shift 3
    done
    local json
    json=$(mktemp)
    hyperfine --style none --warmup 1 --runs "${RUNS:-5}" --export-json "$json" "${commands[@]}" \
        >/dev/null 2>&1
    local i means
    mapfile -t means < <(python3 -c '
import json, sys
for r in json.load(open(sys.argv[1]))["results"]:
    print(r["mean"])' "$json")
    rm -f "$json"
    for i in "${!labels[@]}"; do
        verdict "${labels[$i]}" "${limits[$i]}" "${means[0]}" "${means[$((i + 1))]}"
    done
}

# verdict LABEL LIMIT OURS THEIRS: prints the figures and PASS when OURS <= LIMIT * THEIRS.
verdict() {
    local line
    line=$(python3 -c '
import sys
label, limit, ours, theirs = sys.argv[1], float(sys.argv[2]), float(sys.argv[3]), float(sys.argv[4])
ratio = ours / theirs
ok = ratio <= limit
v = "PASS" if ok else "FAIL"
print(f"{label}: {ours:.3f} vs {theirs:.3f} -> ratio {ratio:.2f} (target <= {limit:g}) {v}")
' "$@")
    echo "$line"
    [[ $line == *PASS ]] || BENCH_FAILED=1
}

# start_against_bare LABEL BUILD: the window's start to its first paint against a bare Qt window's,
# started in turns (bench/turns.py, medians of RUNS rounds), each straight from this shell, both on
# one processor: a virtual machine's processors can run at different speeds for seconds at a time
# (here one was a quarter slower than the other), and a stretch of starts of one program on the
# slower one decided the ratio.
start_against_bare() {
    local ours bare cpu
    cpu=$(taskset -pc $$ | sed 's/.*: //; s/[-,].*//')
    read -r ours bare < <(taskset -c "$cpu" python3 bench/turns.py --direct "${RUNS:-30}" \
        "$2/app/verzano" "$2/bench/bare_window")
    verdict "$1" 1.3 "$ours" "$bare"
}
