#!/bin/sh
# Fails when a file of the packages in a folder holds one of the given names (a build folder's),
# naming each such file, its package and the name. Every file is read in its plain form: an ELF
# file with its debug sections decompressed (dh_strip compresses them; dwz's shared file is ELF
# too), a gzip, xz, zstd or bzip2 file unpacked; a symbolic link's target is read as well, and so
# are the packages' control files.
# Usage: find_folders_in_packages.sh PACKAGES_DIR NAME...
set -eu
[ $# -ge 2 ] || { echo "usage: find_folders_in_packages.sh PACKAGES_DIR NAME..." >&2; exit 2; }
packages=$1
shift
work=$(mktemp -d /tmp/quorvel-folder-scan.XXXXXX)
trap 'rm -rf "$work"' EXIT INT TERM
for name in "$@"; do
    [ -n "$name" ] || { echo "find_folders_in_packages.sh: an empty name matches every file" >&2; exit 2; }
    printf '%s\n' "$name"
done >"$work/names"

# plain FILE: prints the path of FILE's plain form (FILE itself when it is plain already).
plain() {
    case $(file -b --mime-type -- "$1") in
    application/x-executable | application/x-sharedlib | application/x-pie-executable | \
        application/x-object | application/x-elf)
        objcopy --decompress-debug-sections -- "$1" "$work/plain" && echo "$work/plain" && return 0
        ;;
    application/gzip) gzip -dc -- "$1" >"$work/plain" && echo "$work/plain" && return 0 ;;
    application/x-xz) xz -dc -- "$1" >"$work/plain" && echo "$work/plain" && return 0 ;;
    application/zstd) zstd -qdc -- "$1" >"$work/plain" && echo "$work/plain" && return 0 ;;
    application/x-bzip2) bzip2 -dc -- "$1" >"$work/plain" && echo "$work/plain" && return 0 ;;
    esac
    echo "$1"
}

found=0
scanned=0
for deb in "$packages"/*.deb; do
    [ -f "$deb" ] || { echo "find_folders_in_packages.sh: no packages in $packages" >&2; exit 1; }
    rm -rf "$work/tree"
    dpkg-deb -R "$deb" "$work/tree"
    (cd "$work/tree" && find . \( -type f -o -type l \) -print | sed 's|^\./||') >"$work/files"
    while IFS= read -r file; do
        scanned=$((scanned + 1))
        if [ -L "$work/tree/$file" ]; then
            readlink -- "$work/tree/$file" >"$work/plain"
            text="$work/plain"
        else
            text=$(plain "$work/tree/$file") ||
                { echo "find_folders_in_packages.sh: $file of $(basename "$deb") cannot be unpacked" >&2; exit 1; }
        fi
        held=$(grep -a -o -F -f "$work/names" -- "$text" | sort -u | paste -sd' ') || true
        if [ -n "$held" ]; then
            echo "$file in $(basename "$deb") holds $held" >&2
            found=$((found + 1))
        fi
    done <"$work/files"
done
[ "$found" -eq 0 ] || { echo "find_folders_in_packages.sh: $found files of the packages in $packages hold a build folder's name" >&2; exit 1; }
echo "no build folder's name in the $scanned files of the packages in $packages"
