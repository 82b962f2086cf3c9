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
number_file=$(mktemp)
output=$(mktemp)
status_file=$(mktemp)
xvfb_pid=""
cleanup() {
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
    rm -f "$number_file" "$output" "$status_file"
}
trap cleanup EXIT INT TERM

# Xvfb picks a free display number itself, so parallel runs do not collide, and ends with its
# last client should this script be killed before it can stop it.
start_display() {
    : >"$number_file"
    Xvfb -displayfd 5 -screen 0 "${size}x24" -nolisten tcp -terminate 5>"$number_file" >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$number_file" ] && break
        kill -0 "$xvfb_pid" 2>/dev/null || { echo "Xvfb did not start" >&2; exit 1; }
        sleep 0.1
    done
    [ -s "$number_file" ] || { echo "Xvfb gave no display number" >&2; exit 1; }
    DISPLAY=":$(cat "$number_file")"
    export DISPLAY QT_QPA_PLATFORM=xcb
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
