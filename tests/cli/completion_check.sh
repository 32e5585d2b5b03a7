#!/usr/bin/env bash
# Sources the bash completion of verzano-cli in bash, as an interactive shell would, and asks it
# to complete typical command lines in a folder of known files.
# Usage: completion_check.sh COMPLETION_FILE
set -euo pipefail
completion=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
mkdir -p "tree/a b" tree2
touch list.txt "list two.txt"
source "$completion"
failed=0

# expect "WORDS..." "EXPECTED": completes the last word of WORDS; EXPECTED is the sorted replies.
expect() {
    local line=$1 expected=$2
    read -r -a COMP_WORDS <<<"$line"
    [[ $line == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    _verzano_cli
    local got
    got=$(printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort | paste -sd ' ')
    if [[ $got != "$expected" ]]; then
        echo "completion_check: '$line' gave '$got', not '$expected'" >&2
        failed=1
    fi
}

expect "verzano-cli co" "collect"
expect "verzano-cli " "--help --version -h check collect create expand join number outline sort undo"
expect "verzano-cli sort --n" "--natural --null"
expect "verzano-cli create -" "--dry-run --help --null --parents --verbose --version -h -p -v -z"
expect "verzano-cli collect --n" "--no-hidden --null"
expect "verzano-cli join --a" "--after"
expect "verzano-cli sort --encoding utf-8-" "utf-8-bom"
expect "verzano-cli expand --eol c" "crlf"
expect "verzano-cli sort li" "list two.txt list.txt"
expect "verzano-cli collect tr" "tree tree2"
expect "verzano-cli collect --exclude " ""
expect "verzano-cli undo " ""
expect "verzano-cli frobnicate -" ""
complete -p verzano-cli | grep -q -- "-F _verzano_cli" || { echo "not registered" >&2; failed=1; }
exit "$failed"
