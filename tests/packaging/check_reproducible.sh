#!/usr/bin/env bash
# Fails unless two builds of this commit in different folders give the same packages byte for
# byte, and unless neither build's folder is in any file of either build's packages. Each is made
# as ./dev package makes the shipped packages (debian/rules, g++ optimised with Debian's flags,
# only what the packages hold), from a copy of the tree in a folder of its own, the two folders'
# names long, distinctive and of different lengths.
#
# The second build costs a fraction of the first: it compiles little, taking the first build's
# compiler outputs from the compiler cache (a cache of the check's own, its base folder the check's folder
# and the working folder left out of its hash, so that a compile in the one folder is a hit in the
# other), while the moc, rcc and qmlcachegen runs, the links and debhelper's steps run again in
# its folder. A nondeterministic link, generated file or packaging step makes the packages differ,
# and the comparison names the files (compare_packages.sh). A build folder compiled in (a path in a
# string, in the debug information, in a generated file) changes what is compiled, which then is
# compiled again in the second folder, or, where the compiler alone adds it (the debug
# information's working folder), comes out of the cache with the first folder's name in both
# builds' packages: so every file of both is searched for both folders' names, debug sections
# decompressed and compressed files unpacked (find_folders_in_packages.sh).
# The library these packages ship must then export what debian/libquorvel0.symbols lists, no more
# and no less (check_symbols.sh).
# Usage: check_reproducible.sh [WORK_DIR]   (a temporary folder by default, removed afterwards)
# A WORK_DIR is kept: the first build's packages stay in WORK_DIR/debs-one.
# Each build takes cmake/compile_jobs.sh jobs, read when it starts and reserved while it runs. The
# packages are compressed with gzip at its fastest level: the comparison is of their contents, and
# xz over the debug packages would take minutes.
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
command -v ccache >/dev/null || fail "ccache is needed: the second build takes the first one's compiles from it"
export QUORVEL_DEB_COMPRESSION=gzip QUORVEL_DEB_COMPRESSION_LEVEL=1

# Names found nowhere else, so that any file holding one is a folder leaked in.
first_name=quorvel-package-check-first-build-folder
second_name=quorvel-package-check-second-build-folder-of-another-length
first="$work/$first_name"
second="$work/$second_name"
# Only compiles made in these two folders are in the check's cache: an object of another build,
# whose folder the search would not know, cannot be reused. debhelper gives the build a home of
# its own, and so the cache its folder.
export CCACHE_DIR="$work/compiler-cache" CCACHE_BASEDIR="$work" CCACHE_NOHASHDIR=1
rm -rf "$CCACHE_DIR"

# build FOLDER PACKAGES LOG: one build, its time and the cache's hits said.
build() {
    local started=$SECONDS
    ccache --zero-stats >/dev/null
    # The build's own process holds its jobs' reservation while it runs.
    (
        holder=$BASHPID
        jobs=$("$source_root/cmake/compile_jobs.sh" --hold "$holder")
        DEB_BUILD_OPTIONS="parallel=$jobs ${DEB_BUILD_OPTIONS:-}" exec "$source_root/packaging/packages_of_tree.sh" "$1" "$2"
    ) >"$3" 2>&1 || { tail -40 "$3" >&2; fail "the build in $1 failed (log: $3)"; }
    echo "   built in $((SECONDS - started)) s; compiler cache: $(ccache --print-stats |
        awk -F'\t' '$1 == "direct_cache_hit" || $1 == "preprocessed_cache_hit" { hits += $2 }
                    $1 == "cache_miss" { misses = $2 } END { print hits + 0 " hits, " misses + 0 " misses" }')"
}
echo "== The packages built in $first/quorvel"
build "$first" "$work/packages-one" "$work/one.log"
echo "== The packages built again in $second/quorvel, the compiles taken from the first build"
build "$second" "$work/packages-other" "$work/other.log"
rm -rf "$CCACHE_DIR"

mkdir -p "$work/debs-one" "$work/debs-other"
mv "$work/packages-one"/*.deb "$work/debs-one/"
mv "$work/packages-other"/*.deb "$work/debs-other/"
# Both checks say what they find, whichever fails: packages that differ and a folder compiled in
# are often one fault, and the search names the folder in the packages that do not differ.
faults=()
"$here/compare_packages.sh" "$work/debs-one" "$work/debs-other" "$first_name" "$second_name" "$source_root" ||
    faults+=("two builds of one commit in different folders made different packages")
for debs in "$work/debs-one" "$work/debs-other"; do
    "$here/find_folders_in_packages.sh" "$debs" "$first_name" "$second_name" ||
        faults+=("a build's folder is compiled into the packages in $debs")
done
if [ ${#faults[@]} -gt 0 ]; then
    said=$(printf '%s; ' "${faults[@]}")
    fail "${said%; }"
fi

# The symbols file is the shipped library's: the one these packages hold, as g++ built it with
# Debian's flags, not a test build's.
shipped=$(mktemp -d "$work/shipped-library.XXXXXX")
dpkg-deb -x "$(ls "$work"/debs-one/libquorvel0_*_amd64.deb)" "$shipped"
"$here/check_symbols.sh" "$shipped/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/libquorvel.so.0" \
    "$source_root/debian/libquorvel0.symbols" || fail "the shipped library does not export what debian/libquorvel0.symbols lists"
rm -rf "$shipped"
