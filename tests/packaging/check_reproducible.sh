#!/usr/bin/env bash
# Fails unless two builds of this commit in different folders give the same packages byte for byte:
# each is made as ./dev package makes the shipped packages (debian/rules, g++ optimised with
# Debian's flags, only what the packages hold), from a copy of the tree in a folder of its own
# (different names, different lengths), the first with the user's compiler cache and the second
# with an empty one, so that nothing of the first build is reused. A build folder compiled in (a
# path in a string, in the debug information, in a generated file) makes them differ, and the
# comparison names the files and the folder (compare_packages.sh). The library these packages ship
# must then export what debian/libquorvel0.symbols lists, no more and no less (check_symbols.sh).
# Usage: check_reproducible.sh [WORK_DIR]   (a temporary folder by default, removed afterwards)
# A WORK_DIR is kept: the first build's packages stay in WORK_DIR/debs-one.
# The two builds share CMAKE_BUILD_PARALLEL_LEVEL jobs (by default one a processor, as many as the
# memory available holds: cmake/compile_jobs.sh). The packages are
# compressed with gzip at its fastest level: the comparison is of their contents, and xz over the
# debug packages would take minutes.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source_root=$(cd "$here/../.." && pwd)
fail() { echo "check_reproducible.sh: $*" >&2; exit 1; }
if [ $# -gt 0 ]; then
    work=$(realpath -m -- "$1")
    mkdir -p "$work"
else
    work=$(mktemp -d /tmp/quorvel-reproducible.XXXXXX)
    trap 'rm -rf "$work"' EXIT
fi
command -v git >/dev/null && git -C "$source_root" rev-parse --git-dir >/dev/null 2>&1 ||
    fail "$source_root is not a git checkout: its files cannot be listed"
jobs=$("$source_root/cmake/compile_jobs.sh")
export QUORVEL_DEB_COMPRESSION=gzip QUORVEL_DEB_COMPRESSION_LEVEL=1
# As ./dev package: no base folder, which would hand the compiler relative paths on a cache hit only.
unset CCACHE_BASEDIR

first="$work/one"
second="$work/another-checkout-folder"
# The two builds side by side, each with half the jobs: on a machine with cores to spare, the
# check takes the time of one build.
half=$(((jobs + 1) / 2))
started=$(date +%s)
echo "== The packages built in $first/quorvel and, with an empty compiler cache, in $second/quorvel"
mkdir -p "$work/empty-cache"
DEB_BUILD_OPTIONS="parallel=$half ${DEB_BUILD_OPTIONS:-}" \
    "$source_root/packaging/packages_of_tree.sh" "$first" "$work/packages-one" >"$work/one.log" 2>&1 &
first_build=$!
DEB_BUILD_OPTIONS="parallel=$half ${DEB_BUILD_OPTIONS:-}" CCACHE_DIR="$work/empty-cache" \
    "$source_root/packaging/packages_of_tree.sh" "$second" "$work/packages-other" >"$work/other.log" 2>&1 &
second_build=$!
status=0
wait "$first_build" || status=1
wait "$second_build" || status=$((status + 2))
[ $((status & 1)) -eq 0 ] || { tail -40 "$work/one.log" >&2; fail "the build in $first failed (log: $work/one.log)"; }
[ $((status & 2)) -eq 0 ] || { tail -40 "$work/other.log" >&2; fail "the build in $second failed (log: $work/other.log)"; }
echo "   both built in $(($(date +%s) - started)) s"
rm -rf "$work/empty-cache"

mkdir -p "$work/debs-one" "$work/debs-other"
mv "$work/packages-one"/*.deb "$work/debs-one/"
mv "$work/packages-other"/*.deb "$work/debs-other/"
"$here/compare_packages.sh" "$work/debs-one" "$work/debs-other" "$first/quorvel" "$second/quorvel" "$source_root" ||
    fail "two builds of one commit in different folders made different packages"

# The symbols file is the shipped library's: the one these packages hold, as g++ built it with
# Debian's flags, not a test build's.
shipped=$(mktemp -d "$work/shipped-library.XXXXXX")
dpkg-deb -x "$(ls "$work"/debs-one/libquorvel0_*_amd64.deb)" "$shipped"
"$here/check_symbols.sh" "$shipped/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/libquorvel.so.0" \
    "$source_root/debian/libquorvel0.symbols" || fail "the shipped library does not export what debian/libquorvel0.symbols lists"
rm -rf "$shipped"
