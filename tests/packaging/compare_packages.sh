#!/bin/sh
# Fails unless two folders of packages hold the same packages, byte for byte; for each package that
# differs, names the files that differ and, of those, the ones that hold one of the given folders
# (debug sections uncompressed first), since a build folder compiled in is the usual cause.
# Usage: compare_packages.sh PACKAGES_DIR OTHER_PACKAGES_DIR [FOLDER...]
set -eu
[ $# -ge 2 ] || { echo "usage: compare_packages.sh PACKAGES_DIR OTHER_PACKAGES_DIR [FOLDER...]" >&2; exit 2; }
one=$1
other=$2
shift 2
work=$(mktemp -d /tmp/quorvel-compare.XXXXXX)
trap 'rm -rf "$work"' EXIT INT TERM

(cd "$one" && ls -- *.deb) >"$work/one.list"
(cd "$other" && ls -- *.deb) >"$work/other.list"
if ! cmp -s "$work/one.list" "$work/other.list"; then
    diff "$work/one.list" "$work/other.list" >&2 || true
    echo "compare_packages.sh: the two folders hold different packages" >&2
    exit 1
fi

# Whether a file holds one of the folders, as text or in its (compressed) debug sections.
names_a_folder() {
    plain=$1
    if objcopy --decompress-debug-sections "$1" "$work/plain" 2>/dev/null; then plain="$work/plain"; fi
    for folder in "$@"; do
        [ "$folder" = "$1" ] && continue
        if grep -q -a -F -- "$folder" "$plain"; then
            echo "$folder"
            return 0
        fi
    done
    return 1
}

differing=0
while read -r deb; do
    cmp -s "$one/$deb" "$other/$deb" && continue
    differing=$((differing + 1))
    echo "$deb differs:" >&2
    rm -rf "$work/a" "$work/b"
    mkdir -p "$work/a" "$work/b"
    dpkg-deb -R "$one/$deb" "$work/a"
    dpkg-deb -R "$other/$deb" "$work/b"
    diff -rq --no-dereference "$work/a" "$work/b" | sed "s|$work/[ab]/||g" >"$work/diff" || true
    [ -s "$work/diff" ] || echo "  (the same files: the package's own container differs)" >"$work/diff"
    sed 's/^/  /' "$work/diff" >&2
    # The files that differ, and any folder each holds.
    sed -n 's|^Files \(.*\) and .* differ$|\1|p' "$work/diff" | while read -r file; do
        for side in a b; do
            if folder=$(names_a_folder "$work/$side/$file" "$@"); then
                echo "  $file holds $folder (build $side)" >&2
            fi
        done
    done
done <"$work/one.list"
[ "$differing" -eq 0 ] || { echo "compare_packages.sh: $differing of $(wc -l <"$work/one.list") packages differ" >&2; exit 1; }
echo "$(wc -l <"$work/one.list") packages the same byte for byte"
