#!/usr/bin/env bash
# Each layer sees only what it links: reads the headers every object of the program's libraries
# and programs was compiled with from Ninja's dependency log, and fails when one includes a header
# of our own from a layer it does not link (a layer above it or beside it), or when a layer beneath
# the window sees Qt's widgets or GUI; then checks that the programs made of those lower layers
# alone load no GUI library.
# Usage: check_layers.sh BUILD_DIR NINJA|- PROGRAM...   ("-": the dependency log on standard input)
set -euo pipefail
build=$1 ninja=$2
shift 2
root=$(cd "$(dirname "$0")/../.." && pwd)

# The layers, bottom to top, and the layers each links (docs/DEVELOPING.md, "Layout"): an object
# may include the headers of its own layer and of every layer it links, directly or through another.
links='
os:
rtl: os
classes:
graphics: classes
controls: graphics
search: rtl classes
shine: controls
i18n:
engine: rtl search i18n
cli: engine i18n
ui: engine i18n
app: cli ui
gallery: shine rtl'
# The layer of each library's and program's objects.
targets='
platform/CMakeFiles/platform_os os
platform/CMakeFiles/platform_rtl rtl
platform/CMakeFiles/platform_classes classes
platform/CMakeFiles/platform_graphics graphics
platform/CMakeFiles/platform_controls controls
components/CMakeFiles/components_search search
components/CMakeFiles/components_shine shine
i18n/CMakeFiles/i18n i18n
engine/CMakeFiles/engine engine
cli/CMakeFiles/cli cli
ui/CMakeFiles/ui ui
app/CMakeFiles/verzano-cli app
app/CMakeFiles/verzano app
app/CMakeFiles/verzano-icons app
gallery/CMakeFiles/shinebutton-gallery gallery'
# The layer of each of our sources, by its path in the repository; tests/, bench/ and any other
# folder belong to none.
folders='
platform/os/ os
platform/rtl/ rtl
platform/classes/ classes
platform/graphics/ graphics
platform/controls/ controls
components/SearchFile search
components/ShineSpdBtn shine
i18n/ i18n
engine/ engine
cli/ cli
ui/ ui
app/ app
gallery/ gallery'
# Layers that must see no widgets nor GUI, and the programs made of them alone.
windowless='os rtl classes search i18n engine cli'
windowlessPrograms='app/CMakeFiles/verzano-cli'

if [[ $ninja == - ]]; then
    deps=$(cat)
else
    deps=$("$ninja" -C "$build" -t deps)
fi
# Ninja names a source by its path from the build folder, or an absolute one.
relative=$(realpath -m --relative-to="$build" "$root")

report=$(awk -v links="$links" -v targets="$targets" -v folders="$folders" \
    -v windowless="$windowless" -v windowlessPrograms="$windowlessPrograms" \
    -v relative="$relative/" -v absolute="$root/" -v root="$root/" '
    function Source(path) {
        if (index(path, absolute) == 1) return substr(path, length(absolute) + 1)
        if (relative != "./" && index(path, relative) == 1) return substr(path, length(relative) + 1)
        if (relative == "./" && path !~ /^\//) return path
        return ""
    }
    function LayerOf(source,    f) {
        for (f in folderLayer) if (index(source, f) == 1) return folderLayer[f]
        return "no layer"
    }
    # The files among this object`s sources that include `header` themselves.
    function IncludedBy(header,    i, line, file, by) {
        by = ""
        for (i = 1; i <= nSources; i++) {
            file = root sources[i]
            while ((getline line < file) > 0) {
                if (line ~ /^[ \t]*#[ \t]*include/ && index(line, "\"" header "\"")) {
                    by = by (by == "" ? "" : ", ") sources[i]
                    break
                }
            }
            close(file)
        }
        return by
    }
    function Check(    i, layer, by) {
        for (i = 1; i <= nSources; i++) {
            layer = LayerOf(sources[i])
            if (!((objectLayer, layer) in allowed)) {
                by = IncludedBy(sources[i])
                printf "%s (%s) includes %s (%s)%s\n", object, objectLayer, sources[i], layer,
                    by == "" ? "" : ", through " by
            }
        }
    }
    BEGIN {
        n = split(links, lines, "\n")
        for (i = 1; i <= n; i++) {
            if (lines[i] == "") continue
            split(lines[i], parts, ":")
            layers[parts[1]] = 1
            allowed[parts[1], parts[1]] = 1
            m = split(parts[2], below, " ")
            for (j = 1; j <= m; j++) direct[parts[1], below[j]] = 1
        }
        # Through another layer: until nothing more is reached.
        do {
            grew = 0
            for (k in direct) {
                split(k, pair, SUBSEP)
                for (l in layers)
                    if ((pair[2], l) in allowed && !((pair[1], l) in allowed)) {
                        allowed[pair[1], l] = 1
                        grew = 1
                    }
            }
        } while (grew)
        n = split(targets, lines, "\n")
        for (i = 1; i <= n; i++) if (split(lines[i], parts, " ") == 2) targetLayer[parts[1]] = parts[2]
        n = split(folders, lines, "\n")
        for (i = 1; i <= n; i++) if (split(lines[i], parts, " ") == 2) folderLayer[parts[1]] = parts[2]
        n = split(windowless, parts, " ")
        for (i = 1; i <= n; i++) noWindow[parts[i]] = 1
        n = split(windowlessPrograms, parts, " ")
        for (i = 1; i <= n; i++) noWindowProgram[parts[i]] = 1
    }
    /^[^ \t].*: #deps/ {
        if (objectLayer != "") Check()
        object = $1; sub(/:$/, "", object)
        target = object; sub(/\.dir\/.*/, "", target)
        objectLayer = (target in targetLayer) ? targetLayer[target] : ""
        seeNoWindow = (objectLayer in noWindow) || (target in noWindowProgram)
        nSources = 0
        if (objectLayer != "") { objects++; seen[target] = 1 }
        next
    }
    objectLayer != "" {
        if (seeNoWindow && $1 ~ /\/Qt(Gui|Widgets|OpenGL)\//)
            printf "%s (%s) includes %s, a Qt GUI or widget header\n", object, objectLayer, $1
        source = Source($1)
        if (source != "") sources[++nSources] = source
    }
    END {
        if (objectLayer != "") Check()
        printf "objects %d\n", objects
        for (t in targetLayer) if (!(t in seen)) printf "missing %s\n", t
    }' <<<"$deps")

objects=$(sed -n 's/^objects //p' <<<"$report")
if grep -q '^missing ' <<<"$report"; then
    echo "check_layers: no objects of these targets in Ninja's log; is $build a built Ninja tree?" >&2
    sed -n 's/^missing /  /p' <<<"$report" >&2
    exit 1
fi
if grep -Ev '^(objects|missing) ' <<<"$report" | grep -q .; then
    echo "check_layers: these objects include headers of layers they do not link:" >&2
    grep -Ev '^(objects|missing) ' <<<"$report" | sed 's/^/  /' >&2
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
echo "check_layers: $objects objects include only the layers they link; $# programs load no GUI library"
