#!/bin/sh
# Writes a Debian package's files again as a package of another version: what an update to the
# same program at that version would be, without making the packages once more.
# Usage: package_at_version.sh PACKAGE VERSION OUT_PACKAGE
set -eu
package=$1
version=$2
out=$3
case "$version" in
'' | *[!0-9.]* | .* | *. | *..*)
    echo "package_at_version.sh: \"$version\" is no dotted version such as 5.20.0" >&2
    exit 2
    ;;
esac
tree=$(mktemp -d "${TMPDIR:-/tmp}/quorvel-repack.XXXXXX")
trap 'rm -rf "$tree"' EXIT INT TERM
dpkg-deb -R "$package" "$tree/root"
sed -i "s/^Version: .*/Version: $version/" "$tree/root/DEBIAN/control"
dpkg-deb --root-owner-group -Zgzip -z1 -b "$tree/root" "$out" >/dev/null
