#!/bin/sh
# Runs a view test program on a virtual screen of its own, of the given size, and stops the
# screen afterwards. Usage: run_on_xvfb.sh WIDTHxHEIGHT program [arguments]
set -eu
# Qt's GUI and X libraries are not instrumented and keep caches until exit that the leak checker
# cannot tell from leaks: the window's programs run without it (the other checks stay on).
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
size=$1
shift
root=$(cd "$(dirname "$0")/../../.." && pwd)
output=$(mktemp)
status_file=$(mktemp)
xvfb_pid=""
cleanup() {
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
    rm -f "$output" "$status_file"
}
trap cleanup EXIT INT TERM

# The screen ends with its last client should this script be killed before it can stop it.
. "$root/testing/start_xvfb.sh"
start_display() {
    start_xvfb "$size" -terminate || exit 1
    export QT_QPA_PLATFORM=xcb
}

# Shows the program's output as it comes (a test stopped at its time limit keeps what it said)
# and keeps a copy to look at afterwards.
run() {
    { status=0; "$@" 2>&1 || status=$?; echo "$status" >"$status_file"; } | tee "$output"
    status=$(cat "$status_file")
}

# A sanitizer report whose stack holds no frame of this project's sources, after no failed
# check: the uninstrumented Qt, X or GL libraries stopped on their own (once in a few hundred
# runs, inside Qt's render thread). That run says nothing of our code, so it runs once more; the
# first report stays in the log above.
stopped_outside_our_code() {
    [ "$status" -ne 0 ] || return 1
    grep -q 'ERROR: AddressSanitizer' "$output" || return 1
    ! grep -q '^FAIL!' "$output" || return 1
    ! grep -qE "#[0-9]+ 0x[0-9a-f]+ in .* $root/(bench|client|libquorvel|platform|testing|tests)/" "$output"
}

start_display
run "$@"
if stopped_outside_our_code; then
    echo "run_on_xvfb.sh: the sanitizer stopped the program with no frame of ours on its stack; running it once more" >&2
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    start_display
    run "$@"
fi
exit $status
