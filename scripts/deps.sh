#!/usr/bin/env bash
# Installs the Debian packages a task needs: `scripts/deps.sh` what building and running the
# program needs, `scripts/deps.sh test` that and what the tests and benchmarks need besides.
# Quick when they are all there already; otherwise it asks for root through sudo (as root, it
# needs no sudo).
set -euo pipefail

AsRoot() {
    if [[ $(id -u) -eq 0 ]]; then
        "$@"
    elif command -v sudo >/dev/null; then
        sudo "$@"
    else
        echo "deps: installing packages needs root: install sudo, or run scripts/deps.sh as root" >&2
        exit 1
    fi
}

# Building and running: compiler and build (Ninja; lld links in a fifth of ld's time; ccache keeps
# what was compiled for the next build, in any clone), Qt 6 (with the OpenGL headers its GUI package insists
# on), ICU (the sort's collation keys), the translation compiler, Qt's own Japanese (its file dialogs, context menus and buttons),
# the window's Japanese font, the locales whose system messages and collation the program uses, and
# xdg-open, through which the window opens the guide, the information page and the destination;
# help2man, which makes the manual pages from the programs' help.
packages=(
    build-essential cmake ninja-build lld ccache pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl1-mesa-dev libicu-dev qt6-l10n-tools
    qt6-translations-l10n fonts-ipafont-gothic locales xdg-utils help2man
)
case "${1:-run}" in
    run) ;;
    # Tests: GoogleTest, the format check (clang-format over the files git tracks), the real
    # window under a virtual X server; benchmarks: timings, system-call counts, peak memory and
    # the figures' scripts.
    # The list codec's fuzz target: clang with libFuzzer.
    # The undo tests and the journal's benchmark make small ext2/ext4 file systems (mkfs.ext2,
    # mkfs.ext4) and mount them through a loop device.
    # The package's test: file (which dpkg-shlibdeps' caller in cpack uses), lintian, and
    # appstreamcli and desktop-file-validate for the desktop's files.
    # The runs on a file server: a slow FUSE share stand-in (libfuse3, fusermount3) for tests
    # and bench/share.sh, and fd to time the collection against.
    test) packages+=(libgtest-dev libgmock-dev clang-format git xvfb xauth
                     hyperfine strace time python3 clang libclang-rt-14-dev
                     desktop-file-utils e2fsprogs mount file lintian appstream
                     libfuse3-dev fuse3 fd-find) ;;
    *) echo "usage: scripts/deps.sh [run|test]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done

if ((${#missing[@]})); then
    echo "deps: installing ${missing[*]}" >&2
    AsRoot apt-get update
    AsRoot env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

# Japanese and English UTF-8 locales: the system's error texts in Japanese, and the collation
# the tests and benchmarks sort in.
if ! locale -a 2>/dev/null | grep -qx 'ja_JP.utf8' || ! locale -a 2>/dev/null | grep -qx 'en_US.utf8'; then
    AsRoot sed -i -E 's/^# *(ja_JP\.UTF-8|en_US\.UTF-8)/\1/' /etc/locale.gen
    AsRoot locale-gen
fi
