#!/bin/sh
# Runs a view test program on a virtual screen of its own, of the given size, and stops the
# screen afterwards. Usage: run_on_xvfb.sh WIDTHxHEIGHT program [arguments]
set -eu
# Qt's GUI and X libraries are not instrumented and keep caches until exit that the leak checker
# cannot tell from leaks: the window's programs run without it (the other checks stay on).
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
size=$1
shift
number_file=$(mktemp)
xvfb_pid=""
cleanup() {
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
    rm -f "$number_file"
}
trap cleanup EXIT INT TERM
# Xvfb picks a free display number itself, so parallel runs do not collide, and ends with its
# last client should this script be killed before it can stop it.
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
status=0
"$@" || status=$?
exit $status
