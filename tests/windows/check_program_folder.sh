#!/usr/bin/env bash
# Checks the Windows program's folder as the zip holds it: every DLL a program or plugin of it
# loads, but Windows' own, is there; every DLL there is loaded; the two plugins Qt needs and Qt's
# catalogues of the program's languages are there, and nothing else; all of it is stripped; and
# tessadrive.exe carries the icon Explorer shows and the version of its Properties.
# Usage: check_program_folder.sh ZIP LANGUAGE...
# Ends with 77 (skipped) when the zip is missing, but in CI.
set -euo pipefail

zip=$1
shift
if [[ ! -f $zip ]]; then
    echo "The Windows program $zip is missing: \"scripts/package\" makes it, as \"scripts/test\" does."
    [[ ${CI:-} == true ]] && exit 1
    exit 77
fi
zip=$(realpath "$zip")
version=$(basename "$zip" .zip)
version=${version#tessadrive-}
version=${version%-windows-x64}
objdump=x86_64-w64-mingw32-objdump
windres=x86_64-w64-mingw32-windres
for tool in "$objdump" "$windres"; do
    command -v "$tool" >/dev/null ||
        { echo "$tool is missing: install it with \"scripts/install-dependencies test\"."; exit 1; }
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
(cd "$scratch" && cmake -E tar xf "$zip")
folder=$scratch/$(basename "$zip" .zip)
[[ -d $folder ]] || { echo "FAIL: the zip holds no folder $(basename "$folder")"; exit 1; }
cd "$folder"

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

expected=(platforms/qwindows.dll styles/qwindowsvistastyle.dll tessadrive.exe)
for language in "$@"; do
    expected+=("translations/qtbase_$language.qm")
done
mapfile -t files < <(find . -type f -printf '%P\n' | sort)
mapfile -t programs < <(printf '%s\n' "${files[@]}" | grep -E '\.(exe|dll)$')
mapfile -t libraries < <(printf '%s\n' "${files[@]}" | grep -E '^[^/]+\.dll$')
mapfile -t others < <(printf '%s\n' "${files[@]}" | grep -vE '^[^/]+\.dll$' | sort)
mapfile -t wanted < <(printf '%s\n' "${expected[@]}" | sort)
[[ "${others[*]}" == "${wanted[*]}" ]] ||
    fail "besides the DLLs the folder holds: ${others[*]}; expected: ${wanted[*]}"

# What each program and plugin loads; MinGW-w64's and Qt's own DLLs must come with it.
declare -A loaded=()
for program in "${programs[@]}"; do
    dump=$("$objdump" -p -h "$program") || { fail "$program is no Windows program"; continue; }
    grep -q '\.debug_' <<<"$dump" && fail "$program is not stripped"
    while read -r dll; do
        loaded[${dll,,}]=1
        if [[ $dll =~ ^(Qt6|lib) && ! -f $dll ]]; then
            fail "$program loads $dll, which the folder lacks"
        fi
    done < <(sed -n 's/^\tDLL Name: //p' <<<"$dump")
done
for library in "${libraries[@]}"; do
    [[ -n ${loaded[${library,,}]:-} ]] || fail "$library is there, but nothing loads it"
done

# The icon in the sizes Explorer picks from (256 is written 0), and the version.
resources=$("$windres" -i tessadrive.exe -O rc 2>/dev/null) || fail "tessadrive.exe has no resources"
for size in '16:\020\020' '32:\040\040' '48:\060\060' '256:\000\000'; do
    grep -qF "\"${size#*:}\\000\\000\"" <<<"$resources" ||
        fail "tessadrive.exe has no icon of ${size%%:*} pixels"
done
for value in FileVersion ProductVersion; do
    grep -qF "VALUE \"$value\", \"$version\"" <<<"$resources" ||
        fail "tessadrive.exe does not carry $value $version"
done

if [[ $failures -ne 0 ]]; then
    echo "$failures failures in $zip"
    exit 1
fi
echo "The Windows program's folder holds what it loads and nothing else: ${#files[@]} files."
