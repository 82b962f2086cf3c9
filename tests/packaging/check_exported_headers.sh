#!/bin/sh
# Fails unless everything the installed library exports is declared by the installed headers: for
# each exported symbol, the namespace-scope name it belongs to (libquorvel::X, a QUORVEL_* record,
# a quorvel_* function or variable) must be found by a program that includes only <quorvel.h>, as
# a user of the development package writes it. The few Boost.Asio objects the library shares with
# the program (libquorvel/exports.map) are Boost's own, declared by its headers.
# Usage: check_exported_headers.sh DEV_ROOT
# DEV_ROOT holds the library's and the development package's files under usr/ (unpacked, or
# `cmake --install`ed with the prefix DEV_ROOT/usr). CXX names the compiler.
set -eu
dev_root=$(cd "$1" && pwd)
fail() { echo "check_exported_headers.sh: $*" >&2; exit 1; }
arch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
libdir="$dev_root/usr/lib/$arch"
library="$libdir/libquorvel.so.0"
[ -e "$library" ] || fail "no library at $library"

work=$(mktemp -d /tmp/quorvel-exported-headers.XXXXXX)
trap 'rm -rf "$work"' EXIT INT TERM

# The owner of each exported name, from its mangled form: <length><identifier> after the namespace.
nm -D --defined-only "$library" | awk '{ sub(/@.*/, "", $NF); print $NF }' | sort -u >"$work/exported"
[ -s "$work/exported" ] || fail "$library exports nothing"
awk '
    function owner(rest, scope,    n) {
        if (!match(rest, /^[0-9]+/)) return ""
        n = substr(rest, 1, RLENGTH) + 0
        return scope substr(rest, RLENGTH + 1, n)
    }
    /^quorvel_/ { print "::" $0; next }
    /^_ZN5boost4asio/ || /^_ZGVN5boost4asio/ || /^_ZZN5boost4asio/ { next }
    match($0, /^_Z(N|NK|ZN|ZNK|T[ISV]N|GVN|GVZN)10libquorvel/) {
        name = owner(substr($0, RLENGTH + 1), "libquorvel::")
        if (name != "") { print name; next }
    }
    match($0, /^_Z(N|NK|T[ISV])/) && substr($0, RLENGTH + 3, 8) == "QUORVEL_" {
        name = owner(substr($0, RLENGTH + 1), "::")
        if (name != "") { print name; next }
    }
    { print "unknown " $0 }
' "$work/exported" | sort -u >"$work/owners"
if grep -q '^unknown ' "$work/owners"; then
    sed -n 's/^unknown /  /p' "$work/owners" >&2
    fail "the library exports names outside libquorvel/exports.map's patterns (above)"
fi

# One using-declaration per owner: it compiles only where the headers declare that name.
{
    echo "#include <quorvel.h>"
    echo "namespace exported_names {"
    sed 's/^\(.*\)$/using \1;/' "$work/owners"
    echo "}"
} >"$work/probe.cpp"
PKG_CONFIG_LIBDIR="$libdir/pkgconfig:/usr/lib/$arch/pkgconfig:/usr/share/pkgconfig"
export PKG_CONFIG_LIBDIR
cflags=$(pkg-config --cflags libquorvel) || fail "pkg-config knows no libquorvel under $dev_root"
# shellcheck disable=SC2086 # the flags are words
if ! ${CXX:-c++} $cflags -fsyntax-only "$work/probe.cpp" 2>"$work/errors"; then
    # The names the compiler could not find, each with the line of the probe that used it.
    grep -o 'probe.cpp:[0-9]*:[0-9]*: error' "$work/errors" | cut -d: -f2 | sort -un | while read -r line; do
        printf '  %s\n' "$(sed -n "${line}p" "$work/probe.cpp" | sed 's/^using \(.*\);$/\1/')"
    done >"$work/undeclared"
    [ -s "$work/undeclared" ] || cat "$work/errors" >&2
    cat "$work/undeclared" >&2
    fail "the library exports names that no installed header declares (above): install their headers (libquorvel/quorvel.h), or stop exporting them"
fi
echo "$(wc -l <"$work/exported") exported symbols of $(wc -l <"$work/owners") names, each declared by the installed headers"
