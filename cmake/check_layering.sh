#!/usr/bin/env bash
# Fails, naming file and line, when a client file includes a header of a later subsystem's folder
# outside the exceptions recorded in cmake/client_layering.txt.
#   cmake/check_layering.sh [source root]
set -euo pipefail
root=${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}
cd "$root"

declare -A rank=() is_root=() allowed=()
while read -r kind a b _; do
    case "$kind" in
    folder) rank[$a]=$b ;;
    root) is_root[$a]=1 ;;
    allow) allowed["$a $b"]=1 ;;
    esac
done < <(grep -v '^[[:space:]]*\(#\|$\)' cmake/client_layering.txt)

status=0
while IFS=: read -r file line text; do
    from=${file#client/}
    from=${from%%/*}
    # Matched in the shell: a process per include line made the check take half a minute.
    [[ $text =~ \#include[[:space:]]*\"(client/[^\"]*)\" ]] || continue
    header=${BASH_REMATCH[1]}
    to=${header#client/}
    to=${to%%/*}
    [ -n "${rank[$from]:-}" ] || continue
    if [ -z "${rank[$to]:-}" ]; then
        # qml/ and main.cpp sit above every folder; anything else is a folder nobody placed.
        [ "$to" = qml ] && continue
        echo "$file:$line: includes $header from folder '$to', which has no place in cmake/client_layering.txt"
        status=1
        continue
    fi
    [ "${rank[$to]}" -le "${rank[$from]}" ] && continue
    [ -n "${is_root[$file]:-}" ] && continue
    [ -n "${allowed["$file $header"]:-}" ] && continue
    echo "$file:$line: $from (subsystem ${rank[$from]}) includes $header of the later folder $to (subsystem ${rank[$to]})"
    status=1
done < <(grep -rn --include='*.h' --include='*.cpp' '#include[[:space:]]*"client/' client | grep -v '^client/main\.cpp:')

for f in "${!is_root[@]}"; do
    [ -f "$f" ] || { echo "cmake/client_layering.txt: root file $f does not exist"; status=1; }
done
[ $status -eq 0 ] && echo "client layering: every include keeps to the building order"
exit $status
