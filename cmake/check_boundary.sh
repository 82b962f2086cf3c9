#!/usr/bin/env bash
# Fails, naming file and line, when an include crosses the privileged boundary the tree shows:
# the program's code never includes the privileged part (helper/), the privileged part includes
# neither the program's side of the protocol, the client nor Qt, and no product code includes the
# in-memory simulators and fakes (platform/fakes/). Tests, benchmarks and fuzz targets may.
#   cmake/check_boundary.sh [source root]
set -euo pipefail
root=${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}
cd "$root"

status=0
refuse() {
    echo "$1:$2: includes $3, $4"
    status=1
}
while IFS=: read -r file line text; do
    # Matched in the shell, as the client layering check does: one process per line is slow.
    [[ $text =~ \#include[[:space:]]*[\"\<]([^\"\>]*)[\"\>] ]] || continue
    header=${BASH_REMATCH[1]}
    case "$file" in
    helper/*)
        case "$header" in
        platform/helper_client/* | client/* | libquorvel/* | testing/*)
            refuse "$file" "$line" "$header" "which the privileged part must not reach" ;;
        Q* | qt*/*) refuse "$file" "$line" "$header" "and the privileged part holds no Qt" ;;
        esac
        ;;
    platform/helper_protocol/*)
        case "$header" in
        helper/* | platform/helper_client/*)
            refuse "$file" "$line" "$header" "but the shared protocol depends on neither side" ;;
        esac
        ;;
    client/* | libquorvel/* | platform/* | testing/*)
        case "$header" in
        helper/*) refuse "$file" "$line" "$header" "the privileged part's code, from outside it" ;;
        esac
        ;;
    esac
    case "$file:$header" in
    platform/fakes/*) ;;
    helper/*:platform/fakes/* | client/*:platform/fakes/* | libquorvel/*:platform/fakes/* | platform/*:platform/fakes/*)
        refuse "$file" "$line" "$header" "a fake, from product code" ;;
    esac
done < <(grep -rn --include='*.h' --include='*.cpp' '^[[:space:]]*#include' helper platform client libquorvel testing 2>/dev/null || true)

[ $status -eq 0 ] && echo "privileged boundary: every include stays on its side"
exit $status
