#!/usr/bin/env bash
# Makes the Debian packages of this checkout's files as they are now (tracked and new) with
# debian/rules: dpkg-buildpackage builds in the tree it is given and writes the packages beside it,
# so it runs in a copy under STAGE_DIR (STAGE_DIR/quorvel, removed afterwards), and the packages,
# their .buildinfo and .changes land in OUT_DIR. The copy keeps the files' times.
# Usage: packages_of_tree.sh STAGE_DIR OUT_DIR
# DEB_BUILD_OPTIONS, QUORVEL_DEB_COMPRESSION and QUORVEL_DEB_COMPRESSION_LEVEL pass through, and so
# does the compiler cache's environment.
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: packages_of_tree.sh STAGE_DIR OUT_DIR" >&2; exit 2; }
root=$(cd "$(dirname "$0")/.." && pwd)
stage=$(realpath -m -- "$1")
out=$(realpath -m -- "$2")
source="$stage/quorvel"
rm -rf "$stage"
mkdir -p "$source" "$out"
(cd "$root" && git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' file; do [ ! -e "$file" ] || printf '%s\0' "$file"; done |
    tar --null --files-from=- -cf -) | tar -xf - -C "$source"
(cd "$source" && dpkg-buildpackage -b -us -uc)
mv "$stage"/*.deb "$stage"/*.buildinfo "$stage"/*.changes "$out/"
rm -rf "$stage"
