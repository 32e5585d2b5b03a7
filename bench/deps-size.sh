#!/usr/bin/env bash
# What scripts/deps.sh downloads on a fresh Debian 12: apt-get resolves, without installing
# anything, the packages of `deps.sh run` and then of `deps.sh test` against an empty package
# state holding only a minimal system (Debian's required packages and apt); prints their number,
# download and unpacked size. Needs the archive's package lists (apt-get update) and no root.
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
: >"$work/status"
Resolve() {
    apt-get -s -o Dir::State::status="$work/status" -o Debug::NoLocking=1 \
        -o APT::Install-Recommends=0 install "$@" 2>/dev/null | awk '/^Inst /{print $2}' | sort -u
}
# The packages deps.sh lists, read from the script itself.
Listed() {
    if [[ $1 == run ]]; then
        sed -n '/^packages=(/,/^)/p' scripts/deps.sh | sed '1d;$d'
    else
        sed -n '/^ *test) packages+=(/,/) ;;/p' scripts/deps.sh | sed -e 's/.*packages+=(//' -e 's/) ;;//'
    fi
}
required=$(apt-cache dumpavail | awk '/^Package:/{p=$2} /^Priority: required/{print p}' | sort -u)
Resolve $required apt >"$work/base"
Resolve $(cat "$work/base") $(Listed run) >"$work/run"
Resolve $(cat "$work/base") $(Listed run) $(Listed test) >"$work/test"
Report() {
    local list=$1 name=$2
    echo "$name: $(wc -l <"$list") packages, $(apt-cache show --no-all-versions $(cat "$list") |
        awk '/^Size:/{s+=$2} /^Installed-Size:/{i+=$2}
             END{printf "%.0f MiB to download, %.0f MiB unpacked", s/1048576, i/1024}')"
}
echo "base: $(wc -l <"$work/base") packages (required ones and apt)"
comm -23 "$work/run" "$work/base" >"$work/run-only"
comm -23 "$work/test" "$work/run" >"$work/test-only"
Report "$work/run-only" "scripts/deps.sh run"
Report "$work/test-only" "scripts/deps.sh test, besides"
