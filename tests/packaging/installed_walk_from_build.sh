#!/bin/sh
# installed_walk.sh on the program's package made from this build by debian/rules over the build
# as it stands (packaging/packages_of_build.sh). gzip: a quarter of the time of xz on a sanitizer
# build's large binaries, and the same contents; no -dbgsym packages, which the installed program
# does not need.
# Usage: installed_walk_from_build.sh BUILD_DIR ARTIFACTS_DIR [WIDTHxHEIGHT]
# QUORVEL_SHIPPED_PACKAGES=DIR installs the program's package in DIR, as ./dev package makes it,
# instead of packaging BUILD_DIR, whose stand-ins the walk still uses.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
if [ -n "${QUORVEL_SHIPPED_PACKAGES:-}" ]; then
    echo "== The shipped program's package in $QUORVEL_SHIPPED_PACKAGES"
    exec "$here/installed_walk.sh" "$QUORVEL_SHIPPED_PACKAGES" "$@"
fi
packages=$(mktemp -d /tmp/quorvel-walk-packages.XXXXXX)
trap 'rm -rf "$packages"' EXIT INT TERM
echo "== The program's package of $1"
QUORVEL_DEB_COMPRESSION=gzip QUORVEL_DEB_COMPRESSION_LEVEL=1 DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:+$DEB_BUILD_OPTIONS }noautodbgsym" \
    "$here/../../packaging/packages_of_build.sh" "$1" "$packages"
status=0
"$here/installed_walk.sh" "$packages" "$@" || status=$?
exit "$status"
