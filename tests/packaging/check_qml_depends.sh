#!/bin/sh
# The QML modules the views import against the qml6-module packages the program's package depends
# on: each Qt module a view imports, and each module that one imports or depends on in its qmldir
# file, comes from a package in quorvel's Depends, and no qml6-module package is named there that
# none of them comes from. The views are compiled into the program, so nothing else finds out that
# a module's package is missing before a user's window stays empty.
# Usage: check_qml_depends.sh [VIEWS_FOLDER [CONTROL_FILE]]
set -eu
source_root=$(cd "$(dirname "$0")/../.." && pwd)
views=${1:-$source_root/client/qml}
control=${2:-$source_root/debian/control}
qml_dir=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/qt6/qml
work=$(mktemp -d "${TMPDIR:-/tmp}/quorvel-qml-depends.XXXXXX")
trap 'rm -rf "$work"' EXIT INT TERM
fail() { echo "check_qml_depends.sh: $*" >&2; exit 1; }

# Qt's modules start with "Qt"; the views' own ("quorvel", the types the program registers) do not.
grep -rhoE '^[[:space:]]*import[[:space:]]+Qt[A-Za-z0-9_.]*' --include='*.qml' --include='*.js' "$views" |
    sed 's/^[[:space:]]*import[[:space:]]*//' | sort -u >"$work/queue"
[ -s "$work/queue" ] || fail "no view in $views imports a Qt module"
: >"$work/seen"
: >"$work/needed"
while [ -s "$work/queue" ]; do
    module=$(head -n 1 "$work/queue")
    sed -i 1d "$work/queue"
    grep -qx "$module" "$work/seen" && continue
    echo "$module" >>"$work/seen"
    qmldir="$qml_dir/$(echo "$module" | tr . /)/qmldir"
    if [ ! -f "$qmldir" ]; then
        case "$module" in
        # Built into libQt6Qml and libQt6QmlModels, which the program links (its shlibs name them);
        # Debian ships no qmldir for QtQml, whose upstream one imports QtQml.WorkerScript.
        QtQml) echo QtQml.WorkerScript >>"$work/queue" ;;
        QtQml.Models) ;;
        *) fail "no installed package provides the QML module $module (no $qmldir)" ;;
        esac
        continue
    fi
    package=$(dpkg-query -S "$qmldir" | sed -n '1s/:.*//p')
    [ -n "$package" ] || fail "no package holds $qmldir"
    echo "$package $module" >>"$work/needed"
    sed -n 's/^[[:space:]]*\(import\|depends\)[[:space:]]\+\([A-Za-z0-9_.]*\).*/\2/p' "$qmldir" >>"$work/queue"
done

# The program's package's Depends, its lines joined.
awk '/^Package: / { in_program = ($2 == "quorvel") } in_program' "$control" |
    awk '/^[A-Za-z-]+:/ { field = $1 } field == "Depends:"' | tr ',' '\n' |
    sed -n 's/^[[:space:]]*\(Depends:[[:space:]]*\)\{0,1\}\(qml6-module-[a-z0-9.+-]*\).*/\2/p' | sort -u >"$work/listed"
cut -d' ' -f1 "$work/needed" | sort -u >"$work/required"
missing=$(comm -23 "$work/required" "$work/listed")
extra=$(comm -13 "$work/required" "$work/listed")
for package in $missing; do
    echo "quorvel does not depend on $package, which provides $(sed -n "s/^$package //p" "$work/needed" | paste -sd, -)" >&2
done
for package in $extra; do
    echo "quorvel depends on $package, whose modules no view imports" >&2
done
[ -z "$missing$extra" ] || fail "the program's package's QML dependencies differ from the views' imports ($control)"
echo "QML modules of the views, by package:"
sort "$work/needed" | sed 's/^/  /'
