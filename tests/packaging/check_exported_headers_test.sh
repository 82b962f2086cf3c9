#!/bin/sh
# What the library exports is declared by its installed headers, and the check that says so fails
# on a name whose header the development files leave out: the same installed files with
# <quorvel.h> no longer including the decompressor's header must fail it, naming the class.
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

entry="$work/dev-root/usr/include/quorvel/quorvel.h"
grep -q '^#include "libquorvel/webservice/decompressor.h"$' "$entry" ||
    { echo "the installed quorvel.h does not include the decompressor's header"; exit 1; }
sed -i '/^#include "libquorvel\/webservice\/decompressor.h"$/d' "$entry"
if output=$("$here/check_exported_headers.sh" "$work/dev-root" 2>&1); then
    printf 'the check passed with the decompressor undeclared:\n%s\n' "$output"
    exit 1
fi
printf '%s\n' "$output" | grep -qx '  libquorvel::Decompressor' ||
    { printf 'the check did not name libquorvel::Decompressor:\n%s\n' "$output"; exit 1; }
echo "every exported name is declared by the installed headers, and one left undeclared fails the check"
