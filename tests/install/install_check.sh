#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a desktop user gets: both programs,
# the guide beside the window program (where its Help menu looks), the desktop entry, the icons
# and the man page; then the installed program must show its window on a virtual X server.
# Usage: install_check.sh BUILD_DIR SOURCE_DIR GRAB_CHECK
set -euo pipefail
build=$1 source=$2 grab_check=$3
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "install_check: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

for file in bin/verzano bin/verzano-cli; do
    [[ -x $prefix/$file ]] || fail "$file is not installed"
done
cmp -s "$source/app/Readme.txt" "$prefix/bin/Readme.txt" || fail "the guide is not beside the program"
desktop-file-validate "$prefix/share/applications/verzano.desktop"
grep -qx 'MimeType=text/plain;' "$prefix/share/applications/verzano.desktop" ||
    fail "the desktop entry does not open text lists"
for size in 16 32 48 64 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/verzano.png
    [[ -s $icon ]] || fail "no ${size}x${size} icon"
done
[[ -s $prefix/share/man/man1/verzano-cli.1 ]] || fail "no man page"
bash -c "source '$prefix/share/bash-completion/completions/verzano-cli' && complete -p verzano-cli" \
    >/dev/null || fail "no bash completion"

"$prefix/bin/verzano-cli" --help >/dev/null || fail "the installed verzano-cli does not run"
"$source/tests/ui/real_window.sh" "$prefix/bin/verzano" "$grab_check" "$prefix/window.png"
echo "install_check: installed tree complete, the installed program shows its window"
