#!/bin/sh
# Starts the program with a screenshot request and checks that the picture was saved. Runs on
# the display that "./dev test" provides, or off screen when there is none.
set -eu
# Qt's GUI and X libraries are not instrumented and keep caches until exit that the leak checker
# cannot tell from leaks: the window's programs run without it (the other checks stay on).
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
program=$1
out=$2
rm -rf "$out"
mkdir -p "$out/config" "$out/runtime"
chmod 700 "$out/runtime"
if [ -z "${DISPLAY:-}" ]; then
    export QT_QPA_PLATFORM=offscreen
fi
# A folder of its own for settings and the instance lock, so a running client is left alone; no
# update check, which would ask the service's real endpoints.
XDG_CONFIG_HOME="$out/config" XDG_RUNTIME_DIR="$out/runtime" QUORVEL_SCREENSHOT="$out/quorvel.png" \
    timeout 90 "$program" --skip-update
test -s "$out/quorvel.png"
echo "screenshot: $out/quorvel.png"
