#!/usr/bin/env bash
# The boundary check must fail on each kind of crossing and name its file and line, and pass the
# same tree without them.
set -euo pipefail
source_root=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/cmake" "$work/helper" "$work/platform/helper_client" "$work/platform/helper_protocol" \
    "$work/platform/fakes" "$work/client/proxy" "$work/tests/helper"
cp "$source_root/cmake/check_boundary.sh" "$work/cmake/"
printf '#pragma once\n' >"$work/helper/service.h"
printf '#pragma once\n' >"$work/platform/fakes/fake_thing.h"
printf '#include "platform/helper_protocol/protocol.h"\n' >"$work/platform/helper_client/driver.cpp"
printf '#pragma once\n' >"$work/platform/helper_protocol/protocol.h"
printf '#include "helper/service.h"\n#include "platform/fakes/fake_thing.h"\n' >"$work/tests/helper/service_test.cpp"
"$work/cmake/check_boundary.sh" "$work" >/dev/null || { echo "a tree within its bounds was refused"; exit 1; }

cases=(
    "client/proxy/engine.cpp|helper/service.h|client/proxy/engine.cpp:2: includes helper/service.h"
    "platform/helper_client/driver.cpp|helper/service.h|platform/helper_client/driver.cpp:2: includes helper/service.h"
    "helper/service.cpp|platform/helper_client/driver.h|helper/service.cpp:2: includes platform/helper_client/driver.h"
    "helper/service.cpp|QString|helper/service.cpp:2: includes QString"
    "platform/helper_protocol/protocol.cpp|helper/service.h|platform/helper_protocol/protocol.cpp:2: includes helper/service.h"
    "platform/route_table.cpp|platform/fakes/fake_thing.h|platform/route_table.cpp:2: includes platform/fakes/fake_thing.h"
    "helper/service.cpp|platform/fakes/fake_thing.h|helper/service.cpp:2: includes platform/fakes/fake_thing.h"
)
for entry in "${cases[@]}"; do
    IFS='|' read -r file header expected <<<"$entry"
    mkdir -p "$(dirname "$work/$file")"
    [ -e "$work/$file" ] && cp "$work/$file" "$work/$file.kept"
    printf '#include <vector>\n#include "%s"\n' "$header" >"$work/$file"
    if output=$("$work/cmake/check_boundary.sh" "$work"); then
        echo "the check passed $file including $header"; exit 1
    fi
    grep -qF "$expected" <<<"$output" || { echo "the check did not name $file and its line:"; echo "$output"; exit 1; }
    rm "$work/$file"
    [ -e "$work/$file.kept" ] && mv "$work/$file.kept" "$work/$file"
done
echo "every crossing caught, the tree within its bounds accepted"
