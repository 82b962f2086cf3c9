#!/bin/sh
# The package comparison must pass two folders of the same packages and fail on a package whose
# program differs, naming the file and the build folder compiled into it: each case is real
# packages made with dpkg-deb from small trees.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d /tmp/quorvel-compare-test.XXXXXX)
trap 'rm -rf "$work"' EXIT INT TERM
export SOURCE_DATE_EPOCH=1798416000
# package FOLDER NAME TEXT: a package NAME in FOLDER whose program holds TEXT.
package() {
    tree="$work/tree-$1-$2"
    mkdir -p "$tree/DEBIAN" "$tree/usr/bin" "$work/$1"
    printf 'Package: %s\nVersion: 1.0\nArchitecture: amd64\nMaintainer: Test <test@example.invalid>\nDescription: test\n' \
        "$2" >"$tree/DEBIAN/control"
    printf '%s\n' "$3" >"$tree/usr/bin/$2"
    dpkg-deb --root-owner-group -Zgzip --build "$tree" "$work/$1/$2_1.0_amd64.deb" >/dev/null
}
package one quorvel "program"
package one libquorvel0 "library"
package same quorvel "program"
package same libquorvel0 "library"
package other quorvel "program built in /srv/elsewhere/build"
package other libquorvel0 "library"

"$here/compare_packages.sh" "$work/one" "$work/same" /srv/here /srv/elsewhere >/dev/null ||
    { echo "the same packages were called different"; exit 1; }
if output=$("$here/compare_packages.sh" "$work/one" "$work/other" /srv/here /srv/elsewhere 2>&1); then
    printf 'a differing program passed:\n%s\n' "$output"
    exit 1
fi
for expected in "quorvel_1.0_amd64.deb differs:" "usr/bin/quorvel holds /srv/elsewhere (build b)" "1 of 2 packages differ"; do
    printf '%s\n' "$output" | grep -qF -- "$expected" || { printf 'no "%s" in:\n%s\n' "$expected" "$output"; exit 1; }
done
echo "the same packages pass, a program that holds its build folder fails and is named"
