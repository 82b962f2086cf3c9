#!/bin/sh
# Fails when the shared library's dynamic symbols differ from the symbols file kept in the tree, in
# either direction (a symbol exported that the file does not list, or one listed that is lost), or
# when its dynamic section breaks the library package's promises: the SONAME, no RUNPATH, and no
# needed library beyond what the library's own code calls.
# Usage: check_symbols.sh LIBRARY SYMBOLS_FILE
#        check_symbols.sh --write LIBRARY SYMBOLS_FILE   (writes the file from the library)
set -eu
write=no
if [ "${1:-}" = --write ]; then
    write=yes
    shift
fi
[ $# -eq 2 ] || { echo "usage: check_symbols.sh [--write] LIBRARY SYMBOLS_FILE" >&2; exit 2; }
library=$(readlink -f "$1")
symbols=$2
fail() { echo "check_symbols.sh: $*" >&2; exit 1; }
[ -f "$library" ] || fail "no library at $1"

case "$symbols" in /*) ;; *) symbols="$PWD/$symbols" ;; esac
work=$(mktemp -d /tmp/quorvel-symbols.XXXXXX)
trap 'rm -rf "$work"' EXIT INT TERM
# dpkg-gensymbols reads debian/libquorvel0.symbols of the folder it runs in as the list to start
# from: it runs where there is none, so that it lists what the library exports and nothing else.
cd "$work"

dynamic=$(readelf -d "$library")
echo "$dynamic" | grep -q 'Library soname: \[libquorvel\.so\.0\]' ||
    { echo "$dynamic"; fail "the SONAME is not libquorvel.so.0"; }
if echo "$dynamic" | grep -qE '\((RUNPATH|RPATH)\)'; then
    echo "$dynamic" | grep -E '\((RUNPATH|RPATH)\)'
    fail "the library carries a search path of its own"
fi
# What the library's code calls: fmt, OpenSSL, zlib, protobuf, the C and C++ runtimes (and
# libatomic where clang builds it). Anything else, such as X11 or nftables, came in through code
# the library does not use.
echo "$dynamic" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' >"$work/needed"
unexpected=$(grep -vE '^(lib(fmt|ssl|crypto|z|protobuf|atomic|stdc\+\+|m|gcc_s|c)\.so\.[0-9.]+|ld-linux-x86-64\.so\.2)$' \
    "$work/needed" || true)
[ -z "$unexpected" ] || fail "the library needs what its own code does not use: $(echo "$unexpected" | tr '\n' ' ')"

# dpkg-gensymbols reads the package's version only to date new symbols; the file's lines carry the
# version that introduced each symbol, so a run at any version compares the same.
if [ "$write" = yes ]; then
    dpkg-gensymbols -plibquorvel0 -v0.1.0 -e"$library" -O"$work/out" >/dev/null 2>&1 || true
    [ -s "$work/out" ] || fail "dpkg-gensymbols wrote nothing"
    {
        echo "# The routing library's exported symbols (libquorvel/exports.map says what is exported"
        echo "# and why), checked by tests/packaging/check_symbols.sh and rewritten by its --write."
        cat "$work/out"
    } >"$symbols"
    echo "wrote $symbols ($(grep -c '^ ' "$symbols") symbols)"
    exit 0
fi
[ -f "$symbols" ] || fail "no symbols file at $symbols"
# The comparison is made here, both ways, by name: dpkg-gensymbols only reports a listed symbol as
# lost when the package's version is newer than the symbol's, and every line carries the version
# the run gives it. Its own listing of the library is kept, for the symbols it leaves out.
dpkg-gensymbols -plibquorvel0 -v0.1.0 -e"$library" -O"$work/exported.symbols" >"$work/report" 2>&1 ||
    { cat "$work/report" >&2; fail "dpkg-gensymbols could not read $library"; }
symbol_names() { sed -n 's/^ \([^ ]*\) .*/\1/p' "$1" | sort -u; }
symbol_names "$work/exported.symbols" >"$work/exported"
symbol_names "$symbols" >"$work/listed"
[ -s "$work/exported" ] || fail "no exported symbol found in $library"
comm -23 "$work/exported" "$work/listed" >"$work/unlisted"
comm -13 "$work/exported" "$work/listed" >"$work/lost"
if [ -s "$work/unlisted" ] || [ -s "$work/lost" ]; then
    report() {
        [ -s "$2" ] || return 0
        echo "$1:" >&2
        while read -r name; do printf '  %s  (%s)\n' "$name" "$(echo "${name%@*}" | c++filt)"; done <"$2" >&2
    }
    report "exported by the library, not listed in $symbols" "$work/unlisted"
    report "listed in $symbols, no longer exported by the library" "$work/lost"
    fail "the library's exported symbols differ from $symbols; if the change is meant, update the file with: $0 --write $1 $symbols"
fi
echo "$(wc -l <"$work/listed") symbols as $symbols lists them; SONAME, no RUNPATH, needs $(tr '\n' ' ' <"$work/needed")"
