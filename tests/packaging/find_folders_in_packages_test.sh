#!/bin/sh
# The search for build folders in packages must pass packages that hold none and fail, naming the
# file, the package and the folder, on each place a folder hides from a plain search: the
# compressed debug sections of a program, a gzip-compressed file, a symbolic link's target, a
# control file. Each case is a real package made with dpkg-deb from a small tree.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d /tmp/quorvel-folder-scan-test.XXXXXX)
trap 'rm -rf "$work"' EXIT INT TERM
export SOURCE_DATE_EPOCH=1798416000
folder=build-folder-of-the-scan-test
failures=0

# A program whose debug information holds the folder it was compiled in, its debug sections
# compressed as dh_strip leaves them. Its strings are many enough for compression to pay, which
# it must for objcopy to compress a section at all.
mkdir -p "$work/$folder"
for i in $(seq 60); do echo "int a_rather_long_global_variable_name_number_$i;"; done >"$work/$folder/main.c"
printf 'int main(void) { return 0; }\n' >>"$work/$folder/main.c"
(cd "$work/$folder" && gcc -g -gdwarf-4 -O1 -o program main.c)
objcopy --compress-debug-sections=zlib "$work/$folder/program" "$work/program-compressed"
if grep -q -a -F "$folder" "$work/program-compressed"; then
    echo "FAIL the test's program names its folder uncompressed: it shows nothing of the decompression"
    exit 1
fi
gcc -O1 -g0 -o "$work/program-clean" "$work/$folder/main.c"

# package CASE: a package whose tree holds the case's fault (none for "clean").
package() {
    tree="$work/tree-$1"
    rm -rf "$tree" "$work/debs"
    mkdir -p "$tree/DEBIAN" "$tree/usr/bin" "$tree/usr/share/doc/scanned" "$work/debs"
    printf 'Package: scanned\nVersion: 1.0\nArchitecture: amd64\nMaintainer: Test <test@example.invalid>\nDescription: test\n' \
        >"$tree/DEBIAN/control"
    cp "$work/program-clean" "$tree/usr/bin/scanned"
    printf 'notes\n' | gzip -9n >"$tree/usr/share/doc/scanned/notes.gz"
    ln -s ../bin/scanned "$tree/usr/share/doc/scanned/link"
    case $1 in
    debug-sections) cp "$work/program-compressed" "$tree/usr/bin/scanned" ;;
    gzip) printf 'made in /srv/%s/obj\n' "$folder" | gzip -9n >"$tree/usr/share/doc/scanned/notes.gz" ;;
    link) ln -sf "/srv/$folder/usr/bin/scanned" "$tree/usr/share/doc/scanned/link" ;;
    control) printf '#!/bin/sh\n# from /srv/%s\n' "$folder" >"$tree/DEBIAN/postinst" && chmod 755 "$tree/DEBIAN/postinst" ;;
    esac
    dpkg-deb --root-owner-group -Zgzip --build "$tree" "$work/debs/scanned_1.0_amd64.deb" >/dev/null
}

package clean
if ! output=$("$here/find_folders_in_packages.sh" "$work/debs" "$folder" another-folder 2>&1); then
    printf 'FAIL packages holding no folder failed:\n%s\n' "$output"
    failures=$((failures + 1))
fi

# case, the file that must be named
while read -r case file; do
    package "$case"
    if output=$("$here/find_folders_in_packages.sh" "$work/debs" another-folder "$folder" 2>&1); then
        printf 'FAIL %s: passed:\n%s\n' "$case" "$output"
        failures=$((failures + 1))
    elif ! printf '%s\n' "$output" | grep -qxF "$file in scanned_1.0_amd64.deb holds $folder"; then
        printf 'FAIL %s: %s not named:\n%s\n' "$case" "$file" "$output"
        failures=$((failures + 1))
    fi
done <<'CASES'
debug-sections usr/bin/scanned
gzip usr/share/doc/scanned/notes.gz
link usr/share/doc/scanned/link
control DEBIAN/postinst
CASES

[ "$failures" -eq 0 ] || exit 1
echo "packages without a folder pass; a folder in debug sections, a gzip file, a link or a control file is named"
