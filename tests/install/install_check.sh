#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a desktop user gets: both programs,
# the guide and the licence with the docs (where the Help menu looks after its own folder), the
# desktop entry, the software centres' description, the icons and the manual pages; then the
# installed program must show its window on a virtual X server.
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
cmp -s "$source/app/Readme.txt" "$prefix/share/doc/verzano/Readme.txt" ||
    fail "the guide is not with the docs"
[[ ! -e $prefix/bin/Readme.txt ]] || fail "the guide is among the programs"
grep -q 'Permission is hereby granted' "$prefix/share/doc/verzano/copyright" ||
    fail "the licence is not with the docs"
desktop-file-validate "$prefix/share/applications/verzano.desktop"
# A MIME type would make the window the desktop's default for it (text/plain: every text file,
# the guide too); lists open from the command line and by dropping them.
! grep -q '^MimeType=' "$prefix/share/applications/verzano.desktop" ||
    fail "the desktop entry claims a MIME type"
appstreamcli validate --no-net "$prefix/share/metainfo/io.github.verzano.Verzano.metainfo.xml" >/dev/null ||
    fail "the AppStream metadata does not validate"
for size in 16 32 48 64 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/verzano.png
    [[ -s $icon ]] || fail "no ${size}x${size} icon"
done
for page in man1/verzano.1.gz man1/verzano-cli.1.gz ja/man1/verzano.1.gz ja/man1/verzano-cli.1.gz; do
    [[ -s $prefix/share/man/$page ]] || fail "no manual page $page"
done
# Every command's options are in the manual page, which is made from their help.
cli_page=$(zcat "$prefix/share/man/man1/verzano-cli.1.gz")
for option in --dry-run --natural --max-depth --exclude --list --encoding; do
    grep -qF -- "${option//-/\\-}" <<<"$cli_page" || fail "verzano-cli(1) lacks $option"
done
grep -q 'mkdir (1)' <<<"$cli_page" || fail "verzano-cli(1) has no SEE ALSO"
bash -c "source '$prefix/share/bash-completion/completions/verzano-cli' && complete -p verzano-cli" \
    >/dev/null || fail "no bash completion"

"$prefix/bin/verzano-cli" --help >/dev/null || fail "the installed verzano-cli does not run"
"$source/tests/ui/real_window.sh" "$prefix/bin/verzano" "$grab_check" "$prefix/window.png"
echo "install_check: installed tree complete, the installed program shows its window"
