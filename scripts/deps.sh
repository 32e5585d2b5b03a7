#!/usr/bin/env bash
# Installs the Debian packages a task needs: `scripts/deps.sh` what building and running the
# program needs, `scripts/deps.sh test` that and what the tests and benchmarks need besides.
# Quick when they are all there already; needs root (apt-get) otherwise.
set -euo pipefail

# Building and running: compiler and build (Ninja; lld links in a fifth of ld's time; ccache keeps
# what was compiled for the next build, in any clone), Qt 6 (with the OpenGL headers its GUI package insists
# on), the translation compiler, Qt's own Japanese (its file dialogs, context menus and buttons),
# the window's Japanese font, the locales whose system messages and collation the program uses, and
# xdg-open, through which the window opens the guide, the information page and the destination.
packages=(
    build-essential cmake ninja-build lld ccache pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl1-mesa-dev qt6-l10n-tools
    qt6-translations-l10n fonts-ipafont-gothic locales xdg-utils
)
case "${1:-run}" in
    run) ;;
    # Tests: GoogleTest, the format check (clang-format over the files git tracks), the real
    # window under a virtual X server; benchmarks: timings, system-call counts, peak memory and
    # the figures' scripts.
    # The list codec's fuzz target: clang with libFuzzer.
    # The undo tests and the journal's benchmark make small ext2/ext4 file systems (mkfs.ext2,
    # mkfs.ext4) and mount them through a loop device.
    # The runs on a file server: a slow FUSE share stand-in (libfuse3, fusermount3) for tests
    # and bench/share.sh, and fd to time the collection against.
    test) packages+=(libgtest-dev libgmock-dev clang-format git xvfb xauth
                     hyperfine strace time python3 clang libclang-rt-14-dev
                     desktop-file-utils e2fsprogs mount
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
    if [[ $(id -u) -ne 0 ]]; then
        echo "deps: run as root (apt-get install needs it)" >&2
        exit 1
    fi
    export DEBIAN_FRONTEND=noninteractive
    apt-get update
    apt-get install -y --no-install-recommends "${missing[@]}"
fi

# Japanese and English UTF-8 locales: the system's error texts in Japanese, and the collation
# the tests and benchmarks sort in.
if ! locale -a 2>/dev/null | grep -qx 'ja_JP.utf8' || ! locale -a 2>/dev/null | grep -qx 'en_US.utf8'; then
    if [[ $(id -u) -ne 0 ]]; then
        echo "deps: run as root to generate the ja_JP.UTF-8 and en_US.UTF-8 locales" >&2
        exit 1
    fi
    sed -i -E 's/^# *(ja_JP\.UTF-8|en_US\.UTF-8)/\1/' /etc/locale.gen
    locale-gen
fi
