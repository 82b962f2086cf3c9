#!/bin/sh
# The symbols check must fail both ways and name the symbol: on a symbol the file lists that the
# library does not export (as when the library loses one), and on one the library exports that the
# file does not list. Each case is the real library against a copy of the symbols file with one line
# added or taken away.
# Usage: check_symbols_test.sh LIBRARY SYMBOLS_FILE
set -eu
library=$1
symbols=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d /tmp/quorvel-symbols-test.XXXXXX)
trap 'rm -rf "$work"' EXIT INT TERM
failures=0
# expect_failure NAME FILE SECTION SYMBOL: the check fails and names SYMBOL under SECTION.
expect_failure() {
    if output=$("$here/check_symbols.sh" "$library" "$2" 2>&1); then
        printf 'case %s: the check passed:\n%s\n' "$1" "$output"
        failures=$((failures + 1))
    elif ! printf '%s\n' "$output" | awk -v h="$3" 'index($0, h) { on = 1; next } on && /^  / { print; next } { on = 0 }' |
        grep -qF -- "  $4  ("; then
        printf 'case %s: the check did not name %s under "%s":\n%s\n' "$1" "$4" "$3" "$output"
        failures=$((failures + 1))
    fi
}

invented=_ZN10libquorvel10BridgePool14invented_entryEv@LIBQUORVEL_0
sed "/^ _ZN10libquorvel10BridgePool/{p;s/^ [^ ]*/ $invented/;:done
n;b done
}" "$symbols" >"$work/lost.symbols"
grep -q "^ $invented " "$work/lost.symbols" || { echo "no line added to the copy"; exit 1; }
expect_failure listed_not_exported "$work/lost.symbols" "no longer exported by the library:" "$invented"

dropped=$(grep -m1 '^ quorvel_version@' "$symbols" | cut -d' ' -f2)
[ -n "$dropped" ] || { echo "quorvel_version is not in $symbols"; exit 1; }
grep -vF " $dropped " "$symbols" >"$work/unlisted.symbols"
expect_failure exported_not_listed "$work/unlisted.symbols" "not listed in $work/unlisted.symbols:" "$dropped"

[ "$failures" -eq 0 ] || exit 1
echo "a lost symbol and an unlisted one each fail the check"
