#!/bin/sh
# Makes the Debian packages of a build folder as it stands, with debian/rules and
# dpkg-buildpackage but without building anything: debian/rules installs the folder
# (QUORVEL_PREBUILT_DIR). dpkg-buildpackage writes beside the tree it runs in, so it runs in a copy
# of debian/ under OUT_DIR, and the packages land in OUT_DIR.
# Usage: packages_of_build.sh BUILD_DIR OUT_DIR
# QUORVEL_DEB_COMPRESSION, QUORVEL_DEB_COMPRESSION_LEVEL and DEB_BUILD_OPTIONS (noautodbgsym: no
# -dbgsym packages) pass through.
set -eu
build=$(cd "$1" && pwd)
out=$2
source_root=$(cd "$(dirname "$0")/.." && pwd)

mkdir -p "$out"
out=$(cd "$out" && pwd)
stage="$out/source/quorvel"
rm -rf "$out/source"
mkdir -p "$stage"
cp -R "$source_root/debian" "$stage/"
# Nothing is compiled, so the build dependencies need not be installed (-d).
if ! (cd "$stage" && QUORVEL_PREBUILT_DIR=$build dpkg-buildpackage -b -d -us -uc) >"$out/build.log" 2>&1; then
    cat "$out/build.log" >&2
    echo "packages_of_build.sh: the packages of $build could not be made" >&2
    exit 1
fi
mv "$out/source"/*.deb "$out/"
rm -rf "$out/source"
