#!/usr/bin/env bash
# The layers beneath the window (the run-time layer, the components' classes, the directory
# search, the engine, the messages and the command line) must not see Qt's widgets or GUI, nor
# link them. Reads the headers each of their objects was compiled with from Ninja's dependency log,
# and the libraries that programs made of those layers alone load.
# Usage: check_layers.sh BUILD_DIR NINJA PROGRAM...
set -euo pipefail
build=$1 ninja=$2
shift 2

# Objects of the layers that must stay free of the widget toolkit.
layers='^(platform/CMakeFiles/platform_(os|rtl|classes)|components/CMakeFiles/components_search|engine/CMakeFiles/engine|i18n/CMakeFiles/i18n|cli/CMakeFiles/cli|app/CMakeFiles/verzano-cli)\.dir/'

deps=$("$ninja" -C "$build" -t deps)
report=$(awk -v layers="$layers" '
    /^[^ \t].*: #deps/ {
        object = $1; sub(/:$/, "", object); inLayer = (object ~ layers)
        if (inLayer) { objects++; target = object; sub(/\.dir\/.*/, "", target); targets[target] = 1 }
        next
    }
    inLayer && /\/Qt(Gui|Widgets|OpenGL)\// { print object ": " $1; bad++ }
    END { printf "objects %d\n", objects; printf "targets %d\n", length(targets) }' <<<"$deps")

# Every one of the eight targets above, whether its sources are compiled alone or in batches.
objects=$(sed -n 's/^objects //p' <<<"$report")
targets=$(sed -n 's/^targets //p' <<<"$report")
if ((targets < 8)); then
    echo "check_layers: objects of only $targets of the 8 lower targets in Ninja's log; is $build a built Ninja tree?" >&2
    exit 1
fi
if grep -Ev '^(objects|targets) ' <<<"$report" | grep -q .; then
    echo "check_layers: these objects of the lower layers include Qt GUI or widget headers:" >&2
    grep -Ev '^(objects|targets) ' <<<"$report" >&2
    exit 1
fi

for program in "$@"; do
    linked=$(ldd "$program")
    if grep -E 'libQt6(Gui|Widgets|OpenGL)' <<<"$linked" >&2; then
        echo "check_layers: $program loads the libraries above" >&2
        exit 1
    fi
    grep -q 'libQt6Core' <<<"$linked" || { echo "check_layers: ldd listed no Qt for $program" >&2; exit 1; }
done
echo "check_layers: $objects objects of the lower layers see no GUI header; $# programs load no GUI library"
