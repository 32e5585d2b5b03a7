#!/usr/bin/env bash
# Builds the Debian package from BUILD_DIR, checks it with lintian, installs it with apt-get as a
# user would, runs the installed programs (verzano-cli --version, the window under a virtual X
# server, the manual pages, the desktop's files) and removes it again, whatever happens. It
# changes the machine's installed packages: one run at a time on a machine (a lock), and never
# over a Verzano that was installed before it. Needs root, or sudo for the package steps.
# Usage: package_check.sh BUILD_DIR SOURCE_DIR GRAB_CHECK
set -euo pipefail
build=$(realpath "$1") source=$(realpath "$2") grab_check=$(realpath "$3")
fail() { echo "package_check: $*" >&2; exit 1; }
AsRoot() { if [[ $(id -u) -eq 0 ]]; then "$@"; else sudo "$@"; fi; }

work=$(mktemp -d)
installed=false
Cleanup() {
    if $installed; then
        AsRoot env DEBIAN_FRONTEND=noninteractive apt-get remove -y --purge verzano >/dev/null ||
            echo "package_check: could not remove the verzano package" >&2
    fi
    rm -rf "$work"
}
trap Cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

# A second run (another clone, another developer) waits here for the first to remove its
# package. The lock file lives where every user may open it, and is held through a read-only
# descriptor, so that whoever made it first (root or a user), the others can open it too.
lock_file=/tmp/verzano-package-check.lock
[[ -e $lock_file ]] || (umask 022 && : >>"$lock_file")
exec {lock}<"$lock_file"
flock "$lock"

if dpkg-query -W -f='${Status}' verzano 2>/dev/null | grep -q 'install ok installed'; then
    fail "a verzano package is installed on this machine already; the test would replace and" \
        "remove it (remove it first: sudo apt-get remove verzano)"
fi

(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >cpack.log) ||
    { cat "$work/cpack.log" >&2; fail "cpack could not build the package"; }
deb=$(find "$work" -maxdepth 1 -name 'verzano_*.deb')
[[ -f $deb ]] || fail "cpack made no verzano_*.deb"

# Errors fail; warnings are shown.
lintian --fail-on error --tag-display-limit 0 "$deb" || fail "lintian found errors in $deb"

contents=$(dpkg-deb --contents "$deb")
for file in ./usr/bin/verzano ./usr/bin/verzano-cli ./usr/share/doc/verzano/Readme.txt \
    ./usr/share/doc/verzano/copyright ./usr/share/man/man1/verzano.1.gz \
    ./usr/share/man/man1/verzano-cli.1.gz ./usr/share/man/ja/man1/verzano-cli.1.gz \
    ./usr/share/applications/verzano.desktop \
    ./usr/share/metainfo/io.github.verzano.Verzano.metainfo.xml; do
    grep -q " $file\$" <<<"$contents" || fail "$file is not in the package"
done
grep -q 'Readme.txt' <<<"$(grep ' ./usr/bin/' <<<"$contents")" &&
    fail "the guide is among the programs in /usr/bin"
depends=$(dpkg-deb --field "$deb" Depends)
for library in libqt6widgets6 libc6 qt6-qpa-plugins; do
    grep -q "$library" <<<"$depends" || fail "Depends lacks $library: $depends"
done

# apt-get reads a path to a local file only with a directory part; "_apt" must be able to read
# it (it drops root to fetch).
chmod 755 "$work"
chmod 644 "$deb"
installed=true
AsRoot env DEBIAN_FRONTEND=noninteractive apt-get install -y "$deb" >"$work/apt.log" ||
    { cat "$work/apt.log" >&2; fail "apt-get could not install $deb"; }

[[ $(command -v verzano-cli) == /usr/bin/verzano-cli ]] || fail "verzano-cli is not on the PATH"
version=$(/usr/bin/verzano-cli --version)
[[ $version == "verzano-cli (Verzano) $(dpkg-deb --field "$deb" Version)" ]] ||
    fail "the installed verzano-cli says '$version'"
file /usr/bin/verzano /usr/bin/verzano-cli | grep -q 'not stripped' && fail "the programs are not stripped"
manual=$(MANPAGER=cat MANWIDTH=100 man verzano-cli 2>&1)
grep -q 'SEE ALSO' <<<"$manual" || fail "man verzano-cli shows no page: $manual"
desktop-file-validate /usr/share/applications/verzano.desktop
appstreamcli validate --no-net /usr/share/metainfo/io.github.verzano.Verzano.metainfo.xml
"$source/tests/ui/real_window.sh" /usr/bin/verzano "$grab_check" "$work/window.png"

AsRoot env DEBIAN_FRONTEND=noninteractive apt-get remove -y --purge verzano >/dev/null
installed=false
[[ ! -e /usr/bin/verzano && ! -e /usr/share/doc/verzano ]] || fail "the removal left files behind"
echo "package_check: $(basename "$deb") passes lintian, installs, runs and removes cleanly"
