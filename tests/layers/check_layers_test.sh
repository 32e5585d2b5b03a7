#!/usr/bin/env bash
# check_layers.sh against made-up dependency logs: one object per library and program, each
# including a header of its own layer, and one added include per case.
set -euo pipefail
check=$(dirname "$0")/check_layers.sh
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$root/build
failed=0

objects='
platform/CMakeFiles/platform_os platform/os
platform/CMakeFiles/platform_rtl platform/rtl
platform/CMakeFiles/platform_classes platform/classes
platform/CMakeFiles/platform_graphics platform/graphics
platform/CMakeFiles/platform_controls platform/controls
components/CMakeFiles/components_search components/SearchFile
components/CMakeFiles/components_shine components/ShineSpdBtn
i18n/CMakeFiles/i18n i18n
engine/CMakeFiles/engine engine
cli/CMakeFiles/cli cli
ui/CMakeFiles/ui ui
app/CMakeFiles/verzano-cli app
app/CMakeFiles/verzano app
app/CMakeFiles/verzano-icons app
gallery/CMakeFiles/shinebutton-gallery gallery'

# Log OBJECT HEADER: the log with HEADER (a path from the build folder) added to OBJECT's.
Log() {
    while read -r target folder; do
        [[ -n $target ]] || continue
        echo "$target.dir/Own.cpp.o: #deps 3, deps mtime 1 (VALID)"
        echo "    ../$folder/Own.h"
        echo "    /usr/include/c++/12/string"
        if [[ $target == "$1" ]]; then
            echo "    $2"
        fi
    done <<<"$objects"
}

# Expect pass|fail OBJECT HEADER [MESSAGE]: the check's verdict, and on failure the message.
Expect() {
    local want=$1 target=$2 header=$3 message=${4:-} out status=0
    out=$(Log "$target" "$header" | "$check" "$build" - 2>&1) || status=$?
    if [[ $want == pass && $status != 0 ]] || [[ $want == fail && $status == 0 ]] ||
        [[ $want == fail && $out != *"$message"* ]]; then
        echo "FAIL: $target including $header: expected $want${message:+ naming \"$message\"}, got:" >&2
        echo "$out" >&2
        failed=1
    fi
}

# What each layer links, through other layers too.
Expect pass engine/CMakeFiles/engine ../platform/os/FileWriter.h
Expect pass engine/CMakeFiles/engine ../platform/classes/Component.h
Expect pass app/CMakeFiles/verzano ../ui/MainWindow1.h
Expect pass gallery/CMakeFiles/shinebutton-gallery ../platform/graphics/Canvas.h
Expect pass ui/CMakeFiles/ui ui/ui_autogen/include/moc_Generated.cpp
# Upward, sideways, outside every layer, and the widgets beneath the window.
Expect fail engine/CMakeFiles/engine ../ui/MainWindow1.h \
    "engine/CMakeFiles/engine.dir/Own.cpp.o (engine) includes ui/MainWindow1.h (ui)"
Expect fail platform/CMakeFiles/platform_rtl ../engine/FolderList.h \
    "platform_rtl.dir/Own.cpp.o (rtl) includes engine/FolderList.h (engine)"
Expect fail components/CMakeFiles/components_search ../engine/ListCodec.h \
    "components_search.dir/Own.cpp.o (search) includes engine/ListCodec.h (engine)"
Expect fail platform/CMakeFiles/platform_os ../platform/rtl/Paths.h "(os) includes platform/rtl/Paths.h (rtl)"
Expect fail i18n/CMakeFiles/i18n ../engine/FolderList.h "(i18n) includes engine/FolderList.h (engine)"
Expect fail ui/CMakeFiles/ui ../components/ShineSpdBtn.h "(ui) includes components/ShineSpdBtn.h (shine)"
Expect fail cli/CMakeFiles/cli ../ui/Host.h "(cli) includes ui/Host.h (ui)"
Expect fail engine/CMakeFiles/engine ../tests/support/TempDir.h "includes tests/support/TempDir.h (no layer)"
Expect fail engine/CMakeFiles/engine "$root/ui/Dialogs.h" "includes ui/Dialogs.h (ui)"
Expect fail engine/CMakeFiles/engine /usr/include/x86_64-linux-gnu/qt6/QtWidgets/qwidget.h \
    "includes /usr/include/x86_64-linux-gnu/qt6/QtWidgets/qwidget.h, a Qt GUI or widget header"
# A log without some target's objects is no built tree.
out=$(Log none none | grep -v verzano-icons | "$check" "$build" - 2>&1) &&
    { echo "FAIL: a log without verzano-icons passed" >&2; failed=1; }
[[ $out == *app/CMakeFiles/verzano-icons* ]] ||
    { echo "FAIL: the missing target is not named: $out" >&2; failed=1; }

((failed == 0)) && echo "check_layers_test: every case as expected"
exit "$failed"
