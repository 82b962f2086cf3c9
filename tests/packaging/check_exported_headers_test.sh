#!/bin/sh
# What the library exports is usable from its installed headers alone, and the check that says so
# fails where the development files make a class unusable: the same installed files with
# <quorvel.h> no longer including the decompressor's header must fail it, naming the class; with
# a forward declaration in the header's place and the header deleted, naming its functions.
# Usage: check_exported_headers_test.sh BUILD_DIR
set -eu
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d /tmp/quorvel-exported-headers-test.XXXXXX)
trap 'rm -rf "$work"' EXIT INT TERM
for component in library development; do
    cmake --install "$build" --prefix "$work/dev-root/usr" --component "$component" >"$work/install.log" 2>&1 ||
        { cat "$work/install.log"; echo "cmake --install of the $component component failed"; exit 1; }
done
"$here/check_exported_headers.sh" "$work/dev-root"

# Two copies of the installed files, each with the decompressor's class made unusable.
include=/usr/include/quorvel
line='#include "libquorvel/webservice/decompressor.h"'
grep -qxF "$line" "$work/dev-root$include/quorvel.h" ||
    { echo "the installed quorvel.h does not include the decompressor's header"; exit 1; }
cp -a "$work/dev-root" "$work/forward-root"

# <quorvel.h> leaves the header out: the class's name is undeclared.
sed -i "\|^$line\$|d" "$work/dev-root$include/quorvel.h"
if output=$("$here/check_exported_headers.sh" "$work/dev-root" 2>&1); then
    printf 'the check passed with the decompressor undeclared:\n%s\n' "$output"
    exit 1
fi
printf '%s\n' "$output" | grep -qx '  libquorvel::Decompressor' ||
    { printf 'the check did not name libquorvel::Decompressor:\n%s\n' "$output"; exit 1; }

# Only a forward declaration stands for the class, its header deleted: the name is declared, but no
# program can call its three exported functions.
sed -i "s|^$line\$|namespace libquorvel { class Decompressor; }|" "$work/forward-root$include/quorvel.h"
rm "$work/forward-root$include/libquorvel/webservice/decompressor.h"
if output=$("$here/check_exported_headers.sh" "$work/forward-root" 2>&1); then
    printf 'the check passed with the decompressor declared only forward:\n%s\n' "$output"
    exit 1
fi
for function in 'decompress[abi:cxx11](libquorvel::BufferView, libquorvel::InflateLimits const&)' \
    'decompress_or_error[abi:cxx11](libquorvel::BufferView, libquorvel::InflateLimits const&)' \
    'inflate_all(void const*, unsigned long, void**, unsigned long*, libquorvel::InflateLimits const&)'; do
    printf '%s\n' "$output" | grep -qxF "  libquorvel::Decompressor::$function" ||
        { printf 'the check did not name Decompressor::%s:\n%s\n' "$function" "$output"; exit 1; }
done
echo "every exported name is declared and every exported function reached through the installed headers; a name left undeclared or a class declared only forward fails the check"
