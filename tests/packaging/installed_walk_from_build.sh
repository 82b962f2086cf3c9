#!/bin/sh
# installed_walk.sh on the program's package made from this build.
# Usage: installed_walk_from_build.sh BUILD_DIR ARTIFACTS_DIR [WIDTHxHEIGHT]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
. "$here/make_packages.sh"
packages=$(mktemp -d /tmp/quorvel-walk-packages.XXXXXX)
trap 'rm -rf "$packages"' EXIT INT TERM
echo "== The program's package of $1"
make_program_package "$1" "$packages"
status=0
"$here/installed_walk.sh" "$packages" "$@" || status=$?
exit "$status"
