#!/usr/bin/env bash
# The layering check must fail on an upward include and name its file and line, and accept the
# same include once it is recorded as an exception.
set -euo pipefail
source_root=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/cmake" "$work/client/app" "$work/client/models"
cp "$source_root/cmake/check_layering.sh" "$source_root/cmake/client_layering.txt" "$work/cmake/"
sed -i '/^root /d' "$work/cmake/client_layering.txt"
printf '#pragma once\n' >"$work/client/models/apps_model.h"
printf '#include "client/app/log.h"\n#include "client/models/apps_model.h"\n' >"$work/client/app/log.cpp"
printf '#pragma once\n' >"$work/client/app/log.h"

if output=$("$work/cmake/check_layering.sh" "$work"); then
    echo "the check passed an upward include:"; echo "$output"; exit 1
fi
grep -q '^client/app/log.cpp:2: app (subsystem 5) includes client/models/apps_model.h' <<<"$output" || {
    echo "the check did not name the file and line:"; echo "$output"; exit 1
}
echo 'allow client/app/log.cpp client/models/apps_model.h a recorded reach' >>"$work/cmake/client_layering.txt"
"$work/cmake/check_layering.sh" "$work" >/dev/null || { echo "a recorded exception was refused"; exit 1; }
echo "upward include caught, recorded exception accepted"
