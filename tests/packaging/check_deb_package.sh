#!/usr/bin/env bash
# Builds the Debian package from a build folder and checks what it installs, as a user's
# package manager and desktop would see it.
# Usage: check_deb_package.sh BUILD_FOLDER
set -euo pipefail

build=$(realpath "$1")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/out" >"$scratch/cpack.log" 2>&1 ||
    { cat "$scratch/cpack.log"; exit 1; }
shopt -s nullglob
packages=("$scratch"/out/tessadrive_*_*.deb)
[[ ${#packages[@]} -eq 1 ]] || { echo "FAIL: expected one tessadrive_<version>_<arch>.deb"; ls "$scratch/out"; exit 1; }
package=${packages[0]}
echo "package: $(basename "$package")"
[[ $(basename "$package") =~ ^tessadrive_[0-9]+\.[0-9]+\.[0-9]+_[a-z0-9]+\.deb$ ]] || fail "file name $(basename "$package")"

root="$scratch/root"
dpkg-deb -x "$package" "$root"

expected=(
    usr/bin/tessadrive
    usr/bin/tessadrive-virtual-robot
    usr/share/applications/io.github.tessadrive.Tessadrive.desktop
    usr/share/metainfo/io.github.tessadrive.Tessadrive.metainfo.xml
    usr/share/man/man1/tessadrive.1.gz
    usr/share/doc/tessadrive/copyright
    usr/share/doc/tessadrive/changelog.gz
    usr/share/icons/hicolor/scalable/apps/io.github.tessadrive.Tessadrive.svg
)
for size in 16 32 48 64 128 256; do
    expected+=("usr/share/icons/hicolor/${size}x${size}/apps/io.github.tessadrive.Tessadrive.png")
done
for file in "${expected[@]}"; do
    [[ -f $root/$file ]] || fail "missing /$file"
done
for program in usr/bin/tessadrive usr/bin/tessadrive-virtual-robot; do
    [[ -x $root/$program ]] || fail "/$program is not executable"
done

depends=$(dpkg-deb -f "$package" Depends)
echo "depends: $depends"
for library in libqt6widgets6 libqt6serialport6 libc6; do
    [[ $depends == *"$library"* ]] || fail "Depends lacks $library (shlibdeps)"
done
[[ $(dpkg-deb -f "$package" Section) == electronics ]] || fail "section"
[[ -n $(dpkg-deb -f "$package" Description | sed -n 2p) ]] || fail "no long description"

desktop-file-validate "$root/usr/share/applications/io.github.tessadrive.Tessadrive.desktop" ||
    fail "desktop-file-validate"
appstreamcli validate --no-net --explain "$root/usr/share/metainfo/io.github.tessadrive.Tessadrive.metainfo.xml" ||
    fail "appstreamcli validate"
man --warnings -l "$root/usr/share/man/man1/tessadrive.1.gz" >/dev/null 2>"$scratch/man.log" || fail "man page"
[[ ! -s $scratch/man.log ]] || { cat "$scratch/man.log"; fail "man page warnings"; }

if command -v lintian >/dev/null; then
    # lintian's tags of severity E are errors; warnings are printed for the reader.
    lintian --no-tag-display-limit "$package" 2>/dev/null | tee "$scratch/lintian.log" || true
    grep -q '^E:' "$scratch/lintian.log" && fail "lintian reports errors"
else
    echo "lintian is not installed; skipped"
fi

[[ $failures -eq 0 ]] || exit 1
echo "the package is complete and clean"
