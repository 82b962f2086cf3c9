#!/usr/bin/env bash
# A new user's first run of `./dev run`, driven through the real window from outside as a person
# would: the script itself, default settings, a profile made fresh in a folder of this test, on a
# virtual screen of the given size (1600x1000 gives the 1080-wide window, 1920x1080 the 1440-wide
# one). Every step waits for what it looks at and leaves a picture e2e-devrun-<step>[_<width>].png.
# The run fails when the program sent any packet to an address outside its private network.
# Usage: devrun_test.sh WIDTHxHEIGHT BUILD_DIR ARTIFACTS_DIR
set -euo pipefail

size=$1
build=$(realpath -- "$2")
artifacts=$3
root=$(cd "$(dirname "$0")/../.." && pwd)
screen_width=${size%%x*}
suffix=""
[ "$size" = 1600x1000 ] || suffix="_$screen_width"
mkdir -p "$artifacts"

home=$(mktemp -d)
number_file=$home/display
output=$home/dev-run.txt
xvfb_pid=""
run_pid=""
game_pid=""
cleanup() {
    [ -z "$game_pid" ] || kill "$game_pid" 2>/dev/null || true
    if [ -n "$run_pid" ] && kill -0 "$run_pid" 2>/dev/null; then
        kill -TERM "$run_pid" 2>/dev/null || true
        wait "$run_pid" 2>/dev/null || true
    fi
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
    # What the run said stays beside the pictures, for a failure to be read.
    cp "$output" "$artifacts/e2e-devrun$suffix-dev-run.txt" 2>/dev/null || true
    cp "$home/profile/client.log" "$artifacts/e2e-devrun$suffix-client.log" 2>/dev/null || true
    rm -rf "$home"
}
trap cleanup EXIT
fail() {
    echo "devrun: $*" >&2
    echo "---- ./dev run said (last lines) ----" >&2
    tail -40 "$output" >&2 || true
    exit 1
}

# The sanitizer build's programs keep Qt's and X's caches until exit (run_on_xvfb.sh says why).
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
Xvfb -displayfd 5 -screen 0 "${size}x24" -nolisten tcp 5>"$number_file" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$number_file" ] && break; sleep 0.1; done
[ -s "$number_file" ] || fail "Xvfb gave no display number"
export DISPLAY=":$(cat "$number_file")"

# Waits up to SECONDS for a command to succeed.
wait_for() {
    local seconds=$1 what=$2
    shift 2
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        [ $SECONDS -lt $deadline ] || fail "waited ${seconds}s for $what"
        sleep 0.5
    done
}
said() { grep -q -- "$1" "$output"; }

QUORVEL_RUN_HOME="$home" QUORVEL_RUN_BUILD="$build" "$root/dev" run >"$output" 2>&1 &
run_pid=$!

window=""
find_window() { window=$(xdotool search --onlyvisible --name '^Quorvel$' 2>/dev/null | head -1); [ -n "$window" ]; }
wait_for 300 "the window" find_window
width=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p')
# The window's layout is that of the 1440-wide window, scaled.
case "$width" in
1080 | 1440) ;;
*) fail "the window is $width wide, neither of the two sizes" ;;
esac

picture() { import -window "$window" "$1"; }
snapshot() { picture "$artifacts/e2e-devrun-$1$suffix.png"; }
# Clicks at a point given in the 1440-wide window's coordinates.
click() { xdotool mousemove --window "$window" $(($1 * width / 1440)) $(($2 * width / 1440)) click 1; }
# The window's picture now, to wait for it to change after a click.
last_picture=$home/last.png
remember() { picture "$last_picture"; }
changed() {
    picture "$home/now.png"
    ! compare -metric AE "$last_picture" "$home/now.png" null: 2>/dev/null
}
# Clicks and waits for the window to answer, then for it to settle (two equal pictures).
settled() {
    picture "$home/a.png"
    sleep 0.5
    picture "$home/b.png"
    compare -metric AE -fuzz 2% "$home/a.png" "$home/b.png" null: 2>/dev/null
}
# Animated pages never settle: up to SECONDS, then on.
settle() {
    local deadline=$((SECONDS + $1))
    until settled || [ $SECONDS -ge $deadline ]; do :; done
}
click_and_wait() {
    remember
    click "$1" "$2"
    wait_for 120 "the window to answer a click at $1,$2" changed
    settle 20
}

# The introduction's three pages, then the login form.
settle 60
snapshot 01-introduction
for _ in 1 2 3; do click_and_wait 1280 693; done
snapshot 02-login-form

# The demo account the stand-in printed.
email=$(sed -n 's/^quorvel-service: account \([^,]*\),.*/\1/p' "$output" | head -1)
password=$(cat "$home/standin/state/password")
[ -n "$email" ] && [ -n "$password" ] || fail "the stand-in printed no account"
click 1087 289
xdotool type --delay 20 "$email"
click 1067 353
xdotool type --delay 20 "$password"
click 1087 465
wait_for 300 "the login" said "POST /v2/client/login"
wait_for 300 "the home page" said "\[BannerCarousel\]"
# The home page lies under "Starting Proxy" until the capture runs.
wait_for 300 "the capture to start" grep -q 'Proxy is now running' "$home/profile/client.log"
settle 20
snapshot 03-home

# Library, then Demo Arena's page.
click_and_wait 37 213
snapshot 04-library
click_and_wait 412 344
snapshot 05-demo-arena
# Its regions, each with its ping once chosen.
click_and_wait 311 371
click_and_wait 533 395
wait_for 300 "Europe's ping" said '"name":"Europe","ping":[1-9]'
settle 20
snapshot 06-regions

# The demo game plays while the Connections page shows its connection.
QUORVEL_RUN_HOME="$home" QUORVEL_RUN_BUILD="$build" "$root/dev" game 600 >"$home/game.txt" 2>&1 &
game_pid=$!
wait_for 120 "the demo game" grep -q '^local ' "$home/game.txt"
click_and_wait 37 160
# Leaving the region choice unsaved asks first: "Yes, I want to leave".
click 903 491
settle 20
snapshot 07-connections
wait_for 300 "the game's connection in the program's log" \
    grep -q '45\.10\.21\.10' "$home/profile/client.log"
settle 20
snapshot 08-connection

kill "$game_pid" 2>/dev/null || true
wait "$game_pid" 2>/dev/null || true
game_pid=""

# The program stops in order on SIGTERM; ./dev run then prints what was sent outside.
kill -TERM "$run_pid"
status=0
wait "$run_pid" || status=$?
run_pid=""
outside=$(sed -n 's/.*Packets sent to addresses outside the private network: \([0-9a-z]*\).*/\1/p' "$output" | tail -1)
echo "devrun: ./dev run ended with status $status; packets sent outside the private network: ${outside:-none printed}"
[ "$outside" = 0 ] || fail "the program sent ${outside:-an unknown number of} packets to addresses outside the private network"
