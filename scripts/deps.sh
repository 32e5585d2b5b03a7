#!/usr/bin/env bash
# Installs the Debian packages that building, testing and benchmarking need. Quick when they are
# all there already; needs root (apt-get) otherwise.
set -euo pipefail

packages=(
    build-essential cmake pkg-config clang-format
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl1-mesa-dev
    libgtest-dev libgmock-dev
    fonts-ipafont-gothic xvfb xauth
    locales hyperfine strace time python3 desktop-file-utils
)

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

# The tests and benchmarks sort in Japanese and English UTF-8 locales.
if ! locale -a 2>/dev/null | grep -qx 'ja_JP.utf8' || ! locale -a 2>/dev/null | grep -qx 'en_US.utf8'; then
    if [[ $(id -u) -ne 0 ]]; then
        echo "deps: run as root to generate the ja_JP.UTF-8 and en_US.UTF-8 locales" >&2
        exit 1
    fi
    sed -i -E 's/^# *(ja_JP\.UTF-8|en_US\.UTF-8)/\1/' /etc/locale.gen
    locale-gen
fi
