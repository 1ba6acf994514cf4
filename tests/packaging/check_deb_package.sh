#!/usr/bin/env bash
# Builds the Debian package from a build folder and checks what it installs, as a user's
# package manager and desktop would see it.
# Usage: check_deb_package.sh BUILD_FOLDER SCRATCH_FOLDER
# SCRATCH_FOLDER is emptied first and removed at the end.
set -euo pipefail

build=$(realpath "$1")
scratch=$2
rm -rf "$scratch"
mkdir -p "$scratch"
scratch=$(realpath "$scratch")
trap 'rm -rf "$scratch"' EXIT

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/out" >"$scratch/cpack.log" 2>&1 ||
    {
        cat "$scratch/cpack.log"
        echo "FAIL: cpack -G DEB"
        exit 1
    }
shopt -s nullglob
packages=("$scratch"/out/*.deb)
[[ ${#packages[@]} -eq 1 ]] || {
    echo "FAIL: expected one package, cpack made: ${packages[*]##*/}"
    exit 1
}
package=${packages[0]}
version=$(dpkg-deb -f "$package" Version)
architecture=$(dpkg-deb -f "$package" Architecture)
echo "package: ${package##*/}"
[[ ${package##*/} == "tessadrive_${version}_${architecture}.deb" ]] ||
    fail "the file is not named tessadrive_<version>_<arch>.deb"
[[ $architecture == "$(dpkg --print-architecture)" ]] || fail "architecture $architecture"

root="$scratch/root"
dpkg-deb -x "$package" "$root"

# Each program with its desktop entry, its icon and its AppStream file, by its id.
declare -A program_of=(
    [io.github.tessadrive.Tessadrive]=tessadrive
    [io.github.tessadrive.VirtualRobot]=tessadrive-virtual-robot
)
expected=(
    usr/bin/tessadrive
    usr/bin/tessadrive-virtual-robot
    usr/share/man/man1/tessadrive.1.gz
    usr/share/man/man1/tessadrive-virtual-robot.1.gz
    usr/share/doc/tessadrive/copyright
    usr/share/doc/tessadrive/changelog.gz
    usr/share/doc/tessadrive/README.md
)
# The user's documents, which the manual pages send the reader to.
for document in using troubleshooting bluetooth ports virtual-robot; do
    expected+=("usr/share/doc/tessadrive/docs/$document.md")
done
expected+=(usr/share/doc/tessadrive/docs/screenshot.png)
for app_id in "${!program_of[@]}"; do
    icon=${program_of[$app_id]}
    expected+=(
        "usr/share/applications/$app_id.desktop"
        "usr/share/metainfo/$app_id.metainfo.xml"
        "usr/share/icons/hicolor/scalable/apps/$icon.svg"
    )
    for size in 16 32 48 64 128 256; do
        expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$icon.png")
    done
done
for file in "${expected[@]}"; do
    [[ -f $root/$file ]] || fail "missing /$file"
done
unexpected=$(cd "$root" && find . -type f -printf '%P\n' | sort | comm -23 - <(printf '%s\n' "${expected[@]}" | sort))
[[ -z $unexpected ]] || fail "files nobody asked for: $unexpected"

for program in usr/bin/tessadrive usr/bin/tessadrive-virtual-robot; do
    [[ -x $root/$program ]] || fail "/$program is not executable"
    # A path into the build or beside the program would load libraries from places users do
    # not expect; the system's own folders need none.
    search_path=$(readelf -d "$root/$program" | grep -E '\((RPATH|RUNPATH)\)' || true)
    [[ -z $search_path ]] || fail "/$program keeps a library search path: $search_path"
    # Not a pipe: grep -q stops reading at the first match, and readelf's broken pipe would then
    # fail the pipeline instead of the check.
    grep -q '\.debug_info' <(readelf -S "$root/$program") && fail "/$program is not stripped"
done

depends=$(dpkg-deb -f "$package" Depends)
echo "depends: $depends"
for library in libqt6widgets6 libqt6serialport6 libqt6gui6 libqt6core6 libc6 libstdc++6; do
    [[ $depends == *"$library "* || $depends == *"$library" || $depends == *"$library,"* ]] ||
        fail "Depends lacks $library (shlibdeps)"
done
[[ $(dpkg-deb -f "$package" Recommends) == *qt6-translations-l10n* ]] ||
    fail "Recommends lacks qt6-translations-l10n (Qt's own texts in the user's language)"
[[ $(dpkg-deb -f "$package" Section) == electronics ]] || fail "section"
[[ -n $(dpkg-deb -f "$package" Description | sed -n 2p) ]] || fail "no long description"
[[ -n $(dpkg-deb -f "$package" Homepage) ]] || fail "no homepage"

# The desktop finds each program through its entry, and the software centre the entry through the
# AppStream file: the names must agree, and the newest release must be this version.
for app_id in "${!program_of[@]}"; do
    program=${program_of[$app_id]}
    desktop_entry=usr/share/applications/$app_id.desktop
    metainfo=usr/share/metainfo/$app_id.metainfo.xml
    desktop-file-validate "$root/$desktop_entry" || fail "desktop-file-validate $app_id"
    grep -qx "Exec=$program" "$root/$desktop_entry" || fail "$app_id starts another program"
    grep -qx "Icon=$program" "$root/$desktop_entry" || fail "$app_id names another icon"
    appstreamcli validate --no-net --explain "$root/$metainfo" || fail "appstreamcli validate $app_id"
    launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$root/$metainfo")
    [[ $launchable == "${desktop_entry##*/}" ]] || fail "$app_id's AppStream file launches '$launchable'"
    grep -q "<binary>$program</binary>" "$root/$metainfo" || fail "$app_id's AppStream file lacks $program"
    newest_release=$(grep -o -m1 '<release version="[^"]*"' "$root/$metainfo" | cut -d'"' -f2)
    [[ $newest_release == "$version" ]] || fail "$app_id's newest release is $newest_release"
done
newest_change=$(zcat "$root/usr/share/doc/tessadrive/changelog.gz" | sed -n '1s/.*(\(.*\)).*/\1/p')
[[ $newest_change == "$version" ]] || fail "the changelog's newest entry is $newest_change"

for page in tessadrive tessadrive-virtual-robot; do
    file=$root/usr/share/man/man1/$page.1.gz
    LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$file" >"$scratch/$page.txt" 2>"$scratch/man.log" ||
        fail "man $page"
    [[ ! -s $scratch/man.log ]] || fail "man $page warns: $(cat "$scratch/man.log")"
    grep -q "Tessadrive $version" "$scratch/$page.txt" || fail "man $page does not name version $version"
    # The page sends the reader to the installed documents, not to a web address.
    source=$(zcat "$file" | sed 's/\\-/-/g')
    grep -qE 'https?://' <<<"$source" && fail "man $page sends the reader to a web address"
    documents=$(grep -oE '[A-Za-z/-]+\.md' <<<"$source" | sed 's:^/usr/share/doc/tessadrive/::' | sort -u)
    [[ -n $documents ]] || fail "man $page names no document"
    for document in $documents; do
        [[ -f $root/usr/share/doc/tessadrive/$document ]] ||
            fail "man $page names $document, which the package lacks"
    done
done

if command -v lintian >/dev/null; then
    # The package is free of errors and warnings alike: a new warning is a fault to look at, and
    # the informational tags (Debian's own build flags) are left to lintian's default of hiding.
    status=0
    lintian --fail-on error,warning --tag-display-limit 0 "$package" >"$scratch/lintian.log" 2>&1 ||
        status=$?
    grep -v '^running with root privileges' "$scratch/lintian.log" || true
    grep -qE '^E: ' "$scratch/lintian.log" && fail "lintian reports errors"
    grep -qE '^W: ' "$scratch/lintian.log" && fail "lintian reports warnings"
    # 2 means it found what the lines above show; 1, that it could not look at the package.
    [[ $status -eq 0 || $status -eq 2 ]] || fail "lintian could not check the package"
else
    echo "lintian is not installed; that check is skipped"
fi

[[ $failures -eq 0 ]] || exit 1
echo "the package is complete and clean"
