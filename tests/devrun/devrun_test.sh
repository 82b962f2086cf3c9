#!/usr/bin/env bash
# A new user's first run of `./dev run`, driven through the real window from outside as a person
# would: the script itself, default settings, a profile made fresh in a folder of this test, on a
# virtual screen of the given size (1600x1000 gives the 1080-wide window, 1920x1080 the 1440-wide
# one). Every step waits for what it looks at (a line of the program's log, the window's picture
# changing) and leaves a picture e2e-devrun-<step>-<window width>.png.
# Where a step has an outcome, the walk reads it where the program or the game shows it, and fails
# there: the demo game's own tally of its echoes (every one answered, over the relay's delay), the
# scan's report as the program saved it for its results page (every test done, the speed test's
# figures), and the monitoring cards' latency figures in the window's picture. The run fails when
# the program sent any packet to an address outside its private network.
# Usage: devrun_test.sh WIDTHxHEIGHT BUILD_DIR ARTIFACTS_DIR
# With QUORVEL_RUN_PROGRAM and QUORVEL_RUN_AS (./dev says what they do) the walk is that program's,
# run as that user; once the capture runs, the program must hold no capability and the capture
# helper it started, the installed one, both of them.
set -euo pipefail

size=$1
build=$(realpath -- "$2")
artifacts=$3
root=$(cd "$(dirname "$0")/../.." && pwd)
mkdir -p "$artifacts"

window=""
home=$(mktemp -d)
# Another user's program reaches its profile below it.
[ -z "${QUORVEL_RUN_AS:-}" ] || chmod 711 "$home"
output=$home/dev-run.txt
log=$home/profile/client.log
storage=$home/profile/config/Quorvel/storage.db
# Each relay packet waits this long in the relay stand-in (./dev starts it so): a relayed echo
# passes it twice, so a round trip under twice this never went through the relay.
relay_delay_ms=$(sed -n 's/.*testing\/quorvel-relay" --delay \([0-9]*\) .*/\1/p' "$root/dev")
xvfb_pid=""
run_pid=""
game_pid=""
suffix=""
# The game and ./dev run run in sessions of their own: what they started is stopped with them.
stop_game() {
    [ -n "$game_pid" ] || return 0
    kill -TERM -- "-$game_pid" 2>/dev/null || true
    wait "$game_pid" 2>/dev/null || true
    game_pid=""
}
stop_run() {
    [ -n "$run_pid" ] || return 0
    # ./dev run stops the program in order, then its stand-ins, then counts what went outside.
    kill -TERM "$run_pid" 2>/dev/null || true
    local status=0
    wait "$run_pid" 2>/dev/null || status=$?
    kill -KILL -- "-$run_pid" 2>/dev/null || true
    run_pid=""
    return "$status"
}
cleanup() {
    stop_game
    stop_run || true
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
    # What the run said stays beside the pictures, for a failure to be read.
    cp "$output" "$artifacts/e2e-devrun$suffix-dev-run.txt" 2>/dev/null || true
    cp "$log" "$artifacts/e2e-devrun$suffix-client.log" 2>/dev/null || true
    rm -rf "$home"
}
trap cleanup EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM
fail() {
    echo "devrun: $*" >&2
    # The window as it stood when the step failed.
    [ -z "$window" ] || picture "$artifacts/e2e-devrun-failed$suffix.png" 2>/dev/null || true
    [ ! -s "$home/game.txt" ] || { echo "---- the demo game said ----" >&2; cat "$home/game.txt" >&2; }
    echo "---- ./dev run said (last lines) ----" >&2
    tail -40 "$output" >&2 || true
    echo "---- the program's log (last lines) ----" >&2
    tail -20 "$log" >&2 || true
    exit 1
}

# The sanitizer build's programs keep Qt's and X's caches until exit (run_on_xvfb.sh says why).
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
[ -n "$relay_delay_ms" ] || fail "./dev starts the relay stand-in without --delay"
. "$root/testing/start_xvfb.sh"
# xdotool connects and leaves again and again: the server must not start afresh in between.
start_xvfb "$size" -noreset || fail "no virtual screen"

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
# The web-API stand-in's own log: its requests and the event service's reports.
served() { grep -q -- "$1" "$home/run/service.txt" 2>/dev/null; }
logged() { grep -q -- "$1" "$log" 2>/dev/null; }
# How often the program's log holds a line, and whether it holds it more often than COUNT.
times_logged() { grep -c -- "$1" "$log" 2>/dev/null || true; }
logged_more_than() { [ "$(times_logged "$1")" -gt "$2" ]; }

# Nothing paces the frames on a virtual screen as a display's refresh does: with Qt's threaded
# render loop the program drew about a hundred a second there whenever anything moved, each one
# whole on one core by Mesa's software rasteriser, and that drawing was most of the walk's
# processor time. Qt's basic loop, waiting 33 ms before each next frame, draws about thirty:
# animations keep their pace and the walk sees the same pictures, for well under half the
# program's processor time.
# The window's end-to-end tests keep Qt's default loop.
export QSG_RENDER_LOOP=${QSG_RENDER_LOOP:-basic} QT_QPA_UPDATE_IDLE_TIME=${QT_QPA_UPDATE_IDLE_TIME:-33}
QUORVEL_RUN_HOME="$home" QUORVEL_RUN_BUILD="$build" setsid "$root/dev" run >"$output" 2>&1 &
run_pid=$!

find_window() { window=$(xdotool search --onlyvisible --name '^Quorvel$' 2>/dev/null | head -1); [ -n "$window" ]; }
wait_for 300 "the window" find_window
width=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p')
suffix="-$width"

# Where each control lies in each of the two windows, in the window's own coordinates, and how
# many wheel notches a long page is turned; read anew when the walk changes the window's size.
declare -A at
place_controls() {
case "$1" in
1440)
    at=([intro-next]="1280 693" [email]="1087 315" [password]="1067 379" [login]="1087 492"
        [nav-home]="37 105" [nav-connections]="37 158" [nav-library]="37 211" [nav-analyzer]="37 317"
        [demo-arena]="378 290" [choose-region]="252 295" [first-row]="600 312" [manual]="271 448"
        [back]="119 128" [apply-routes]="1338 132" [details]="1308 396" [route-details]="327 473"
        [analyzer-later]="908 608" [run-scanner]="1305 271" [routing-step]="1349 451"
        [continue]="1293 128" [view-results]="955 577" [close-share]="992 135"
        [monitoring-tab]="302 204" [monitoring-switch]="324 272" [content]="700 600"
        [average-pings]="190 519 848" [average-ping-y]=639 [figure-cell]=60x16
        [ping-tab]="472 204" [choose-game]="1249 272" [drawer-game]="939 215" [all-regions]="148 327"
        [start-game-ping]="1315 128" [view-game-ping]="948 579" [game-ping-figure]=60x20+1272+522
        [nav-boost]="37 370" [nav-multi]="37 423" [nav-shaper]="37 476" [nav-settings]="37 529"
        [multi-switch]="744 455" [multi-off]=90x24+320+116 [shaper-switch]="744 445" [start-speed-test]="1354 771"
        [apply-bandwidth]="1382 771" [shaper-off]="374 130" [size-picker]="1260 254"
        [other-size]="1240 347" [language-picker]="1030 254" [english]="990 306" [spanish]="990 388"
        [mode-default]=96x44+935+250 [mode-high]=178x44+1047+250 [mode-custom]=100x44+1241+250
        [to-speed-test]=4 [to-routing]=8) ;;
1080)
    at=([intro-next]="960 520" [email]="815 240" [password]="800 288" [login]="815 373"
        [nav-home]="28 80" [nav-connections]="28 120" [nav-library]="28 160" [nav-analyzer]="28 241"
        [demo-arena]="309 258" [choose-region]="233 278" [first-row]="500 296" [manual]="213 430"
        [back]="100 111" [apply-routes]="978 115" [details]="951 380" [route-details]="308 456"
        [analyzer-later]="672 455" [run-scanner]="945 244" [routing-step]="996 366"
        [continue]="951 111" [view-results]="766 467" [close-share]="739 107"
        [monitoring-tab]="228 182" [monitoring-switch]="258 238" [content]="560 450"
        [average-pings]="155 396 637" [average-ping-y]=503 [figure-cell]=40x12
        [ping-tab]="399 182" [choose-game]="889 244" [drawer-game]="579 215" [all-regions]="129 310"
        [start-game-ping]="955 111" [view-game-ping]="759 469" [game-ping-figure]=60x20+910+494
        [nav-boost]="28 282" [nav-multi]="28 322" [nav-shaper]="28 362" [nav-settings]="28 403"
        [multi-switch]="554 345" [multi-off]=90x24+300+99 [shaper-switch]="554 338" [start-speed-test]="994 568"
        [apply-bandwidth]="1022 568" [shaper-off]="350 111" [size-picker]="900 237"
        [other-size]="880 289" [language-picker]="670 237" [english]="620 190" [spanish]="620 272"
        [mode-default]=96x44+575+222 [mode-high]=178x44+687+222 [mode-custom]=100x44+881+222
        [to-speed-test]=7 [to-routing]=6) ;;
*) fail "the window is $1 wide, neither of the two sizes" ;;
esac
}
place_controls "$width"

# Written whole under a name of its own, then renamed: a picture is never seen half written. Its
# format is its name's: the pictures the walk only compares are raw pixmaps (.ppm), which take
# no compression to write or to read, and the ones it leaves are PNG.
picture() { import -window "$window" "${1##*.}:$1.part" && mv -f "$1.part" "$1"; }
snapshot() { picture "$artifacts/e2e-devrun-$1$suffix.png"; }
point() { xdotool mousemove --window "$window" ${at[$1]}; }
click() { point "$1" && xdotool click 1; }
# The window's picture now, to wait for it to change.
last_picture=$home/last.ppm
remember() { picture "$last_picture"; }
changed() {
    picture "$home/now.ppm"
    ! compare -metric AE "$last_picture" "$home/now.ppm" null: 2>/dev/null
}
# How many pixels of two pictures differ by more than FUZZ.
differing_pixels() {
    local count
    count=$(compare -metric AE -fuzz "$1" "$2" "$3" null: 2>&1 || true)
    echo "${count%%[!0-9]*}"
}
# Two pictures half a second apart that differ by no more than a page's endless animations do
# (a sweep, a spinner: a fifth of what a new page changes), so that a page that always moves a
# little settles as soon as it has arrived instead of at the deadline.
settled() {
    picture "$home/a.ppm"
    sleep 0.5
    picture "$home/b.ppm"
    [ "$(differing_pixels 2% "$home/a.ppm" "$home/b.ppm")" -le $((width * width * 9 / 16 / 125)) ] 2>/dev/null
}
# Animated pages never settle: up to SECONDS, then on.
settle() {
    local deadline=$((SECONDS + $1))
    until settled || [ $SECONDS -ge $deadline ]; do :; done
}
# Clicks a control and waits for the window to answer, then for it to settle.
click_and_wait() {
    remember
    click "$1"
    wait_for 120 "the window to answer a click on $1" changed
    settle 20
}
# A new page or dialog changes a fiftieth of the window at least (dark pages share much); the
# animated parts of a page change a fifth of that. A click the window was too busy to take is given again.
page_changed() { differs_from "$last_picture"; }
# The window shows another page than the picture FILE does.
differs_from() {
    picture "$home/now.ppm"
    [ "$(differing_pixels 10% "$1" "$home/now.ppm")" -gt $((width * width * 9 / 16 / 50)) ] 2>/dev/null
}
# With ATTEMPTS 1 for a control whose second click would do something else (a back arrow where
# the page under it has one too), the one click gets the longer wait.
open_page() {
    remember
    local attempt attempts=${2:-5} patience=30
    [ "$attempts" -gt 1 ] || patience=120
    for attempt in $(seq "$attempts"); do
        click "$1"
        local deadline=$((SECONDS + patience))
        until page_changed; do
            [ $SECONDS -lt $deadline ] || continue 2
            sleep 0.5
        done
        settle 20
        return 0
    done
    fail "a click on $1 opened nothing"
}
# Turns the mouse wheel over the page's content, COUNT notches down (negative: up).
scroll() {
    local button=5 count=$1
    [ "$count" -gt 0 ] || { button=4; count=$((-count)); }
    point content
    xdotool click --repeat "$count" --delay 100 "$button"
    settle 20
}

# The scans the program keeps for its results page and its history, as it saved them.
query() { sqlite3 -readonly -cmd '.timeout 10000' "$storage" "$1" 2>/dev/null; }
last_scan_sql="(SELECT json_extract(value, '\$[#-1]') FROM internet_diagnostic__text WHERE name = 'scanner_result')"
last_scan() { query "SELECT $last_scan_sql"; }
scan_saved_since() { local now; now=$(last_scan) && [ -n "$now" ] && [ "$now" != "$1" ]; }
# What the last scan's TEST holds at PATH of its result ("" when the test has no entry).
scan_figure() {
    query "SELECT json_extract(t.value, '\$.result.$2') FROM json_each($last_scan_sql, '\$.tests') AS t
           WHERE json_extract(t.value, '\$.test') = '$1'"
}
# The last scan ran each of its four steps to a result, the speed test's with a download and an
# upload figure; a failed step ends the scan with the error its results page shows.
check_scan() {
    local error test figure value
    error=$(query "SELECT json_extract($last_scan_sql, '\$.error')")
    for test in dns ping speedtest mtr; do
        [ "$(query "SELECT count(*) FROM json_each($last_scan_sql, '\$.tests') AS t
                    WHERE json_extract(t.value, '\$.test') = '$test' AND json_extract(t.value, '\$.result') != '{}'")" = 1 ] ||
            fail "the scan's $test step has no result${error:+: the scan failed with \"$error\"}"
    done
    [ -z "$error" ] || fail "the scan failed: $error"
    for figure in downloadSpeed uploadSpeed; do
        value=$(scan_figure speedtest "$figure")
        awk -v value="$value" 'BEGIN { exit !(value > 0) }' || fail "the speed test's $figure is \"$value\", no figure"
    done
    echo "devrun: the scan: every step done; the speed test $(scan_figure speedtest downloadSpeed) Mbit/s down, $(scan_figure speedtest uploadSpeed) up"
}

# The window is black until its first page is drawn.
drawn() { [ "$(import -window "$window" -format '%k' info: 2>/dev/null || echo 0)" -gt 64 ]; }
wait_for 300 "the window's first page" drawn
# The introduction's three pages, then the login form.
settle 60
snapshot 01-introduction
for _ in 1 2 3; do open_page intro-next; done
snapshot 02-login-form

# What of the traffic shaper's traffic control stands on the devices of the run's network (its
# root and ingress qdiscs, its download devices), one line each; nothing while the shaper is off.
shaper_traces() {
    local pid enter
    pid=$(cat "$home/run/network.pid")
    enter=(nsenter --target "$pid" --net)
    [ "$(id -u)" -eq 0 ] || enter=(nsenter --target "$pid" --user --net --preserve-credentials)
    { "${enter[@]}" tc qdisc show; "${enter[@]}" ip -o link show; } | grep -E ' htb |qdisc ingress|qvifb' || true
}
# The shaper is off in a new profile: the capture that feeds it runs, and the devices stay as the
# run made them.
check_no_shaper_traces() {
    local traces
    traces=$(shaper_traces)
    [ -z "$traces" ] || fail "the traffic shaper's traffic control stands on the run's devices $1, though it is off: $traces"
}

# The effective capabilities of a process, as the kernel shows them.
# A process's capability set $2 (Eff, Prm, Bnd, Amb...).
capabilities_of() { sed -n "s/^Cap$2:[[:space:]]*//p" "/proc/$1/status"; }
# The program of QUORVEL_RUN_AS holds nothing; the capture helper's service it talks to, started by
# hand in the run's network as root starts it without systemd, is the installed one and runs, every
# process of it, as the service's system user (out of the program's reach), without supplementary
# groups, with the capture's two capabilities (CAP_NET_ADMIN and CAP_NET_RAW) alone, as its unit
# runs it.
check_rights_of_run_user() {
    local installed=/usr/libexec/quorvel/quorvel-capture-helper
    local candidate program="" services=() process
    # This run's program works in its profile: another run's program of the same user does not.
    for candidate in $(pgrep -u "$QUORVEL_RUN_AS" -x "$(basename "$QUORVEL_RUN_PROGRAM")"); do
        [ "$(readlink "/proc/$candidate/cwd")" != "$home/profile" ] || program=$candidate
    done
    [ -n "$program" ] || fail "no program of $QUORVEL_RUN_AS runs in $home/profile"
    [ "$(capabilities_of "$program" Eff)$(capabilities_of "$program" Prm)" = 00000000000000000000000000000000 ] ||
        fail "the program holds the capabilities $(capabilities_of "$program" Prm)"
    # The service is found by what it is, in the program's network, not by whose child it is.
    local network
    network=$(readlink "/proc/$program/ns/net")
    for process in /proc/[0-9]*; do
        case "$(readlink "$process/exe" 2>/dev/null)" in
        */quorvel-capture-helper) [ "$(readlink "$process/ns/net" 2>/dev/null)" != "$network" ] || services+=("${process#/proc/}") ;;
        esac
    done
    [ "${#services[@]}" -gt 0 ] || fail "no capture helper's service runs in the network of the program of $QUORVEL_RUN_AS"
    local user ids set
    user=$(id -u quorvel-helper) || fail "no system user quorvel-helper"
    for process in "${services[@]}"; do
        [ "$(readlink "/proc/$process/exe")" = "$installed" ] ||
            fail "the capture helper's service is $(readlink "/proc/$process/exe"), not the installed one"
        # Its real, effective, saved and file-system user ids, all the system user's, and so its groups.
        ids=$(sed -n 's/^Uid:[[:space:]]*//p' "/proc/$process/status" | tr -s '[:space:]' ' ')
        [ "$ids" = "$user $user $user $user " ] ||
            fail "the capture helper's service (process $process) runs as the user ids $ids, not all quorvel-helper's"
        ids=$(sed -n 's/^Gid:[[:space:]]*//p' "/proc/$process/status" | tr -s '[:space:]' ' ')
        [ "$ids" = "$(id -g quorvel-helper | sed 's/.*/& & & & /')" ] ||
            fail "the capture helper's service (process $process) runs as the group ids $ids, not quorvel-helper's"
        [ -z "$(sed -n 's/^Groups:[[:space:]]*//p' "/proc/$process/status" | tr -d '[:space:]')" ] ||
            fail "the capture helper's service (process $process) keeps supplementary groups"
        for set in Eff Prm Bnd; do
            [ "$(capabilities_of "$process" "$set")" = 0000000000003000 ] ||
                fail "the capture helper's service (process $process) holds $(capabilities_of "$process" "$set") ($set), not the capture's two capabilities alone"
        done
    done
    echo "devrun: the program of $QUORVEL_RUN_AS holds no capability; the service $installed (${#services[@]} processes) runs as quorvel-helper with the capture's two capabilities alone"
}

# The demo account ./dev run named.
email=$(sed -n 's/.*Log in as \([^,]*\),.*/\1/p' "$output" | head -1)
password=$(cat "$home/standin/state/password")
[ -n "$email" ] && [ -n "$password" ] || fail "the stand-in printed no account"
click email
xdotool type --delay 20 "$email"
click password
xdotool type --delay 20 "$password"
click login
wait_for 300 "the login" served "POST /v2/client/login"
# The home page lies under "Starting Proxy" until the capture runs.
wait_for 300 "the capture to start" logged 'Proxy is now running'
check_no_shaper_traces "once the capture runs"
[ -z "${QUORVEL_RUN_AS:-}" ] || check_rights_of_run_user
wait_for 300 "the home page" drawn
settle 20
snapshot 03-home

# Library, Demo Arena's page, and its regions, each with its ping.
open_page nav-library
snapshot 04-library
open_page demo-arena
snapshot 05-demo-arena
# The region list measures a region that has no ping yet by itself: a click on its row would
# choose it, and the list would close.
open_page choose-region
wait_for 300 "Europe's ping" said '"name":"Europe","ping":[1-9]'
settle 20
snapshot 06-regions
# The servers, each with its ping; the first, Frankfurt 1, is chosen.
click_and_wait manual
click_and_wait first-row
settle 20
snapshot 07-servers
# The route diagram: the bridge and the pings of the route to Frankfurt 1. The row is lit already
# under the mouse: the choice shows only in the log.
routes=$(times_logged 'Found [1-9][0-9]* routes for default interface')
click first-row
wait_for 300 "the route to Frankfurt 1" logged_more_than 'Found [1-9][0-9]* routes for default interface' "$routes"
# Choosing a server may take the window back to the game page by itself; only if the list still
# shows, its back arrow, clicked once: the game page has its own where the list's is, and a click
# there would leave the game.
settle 20
if ! differs_from "$artifacts/e2e-devrun-07-servers$suffix.png"; then
    open_page back 1
fi
settle 20
snapshot 08-route-diagram

# Apply routes: the Connections page, which the game's connection must reach.
open_page apply-routes
wait_for 120 "the routes to be applied" logged '\[GamePage\] Apply .* routes'
snapshot 09-routes-applied
QUORVEL_RUN_HOME="$home" QUORVEL_RUN_BUILD="$build" setsid "$root/dev" game 900 >"$home/game.txt" 2>&1 &
game_pid=$!
wait_for 120 "the demo game" grep -q '^local ' "$home/game.txt"
wait_for 300 "the game's connection to be relayed" logged 'demo-arena (pid [0-9]*) / Demo Arena\] -> proxify'
wait_for 300 "the game's session" logged '\[App session\] start: Demo Arena'
# Its row counts the bytes and the ping as they come: the page changes by itself.
settle 5
remember
wait_for 120 "the connection's row to change by itself" changed
settle 5
snapshot 10-connection
open_page details
remember
wait_for 120 "the details to change by itself" changed
snapshot 11-connection-details
# A tab of the same card: little of the window changes.
click_and_wait route-details
snapshot 12-route-details

# The game stops and tallies its echoes: it played through the relay only if every datagram came
# back, and later than the relay's delay there and back.
kill -TERM -- "-$game_pid" 2>/dev/null || true
game_result() { grep -q '^{"sent":' "$home/game.txt"; }
wait_for 60 "the demo game's result" game_result
stop_game
result=$(grep '^{"sent":' "$home/game.txt" | tail -1)
field() { sed -n "s/.*\"$1\":\([0-9.a-z]*\).*/\1/p" <<<"$result"; }
sent=$(field sent) lost=$(field lost) p50=$(field p50)
echo "devrun: the demo game: $result"
[ "${sent:-0}" -gt 0 ] || fail "the demo game sent nothing: $result"
[ "$p50" != null ] && [ "$lost" != "$sent" ] || fail "the demo game got no answer to any of its $sent datagrams"
[ "$lost" = 0 ] || fail "the demo game lost $lost of its $sent datagrams"
awk -v p50="$p50" -v least=$((2 * relay_delay_ms)) 'BEGIN { exit !(p50 >= least) }' ||
    fail "the demo game's round trip (p50 $p50 ms) is shorter than the relay's ${relay_delay_ms} ms there and back: it did not go through the relay"

# Once the game's session has ended the home page shows it as the last session.
wait_for 300 "the session to end" logged '\[App session\] stop: Demo Arena'
wait_for 120 "the last session to be saved" logged '\[LastSessionData\] saved'
open_page nav-home
snapshot 13-last-session

# The scanner with all four steps, to its results page; its performance step is the speed test.
open_page nav-analyzer
open_page analyzer-later
open_page run-scanner
click_and_wait routing-step
snapshot 14-scanner-steps
scan_before=$(last_scan)
click continue
wait_for 900 "the scanner to finish" scan_saved_since "$scan_before"
check_scan
settle 20
open_page view-results
open_page close-share
snapshot 15-scanner-results
# Wheel notches down to the speed test's cards, and from there to the routing's.
scroll "${at[to-speed-test]}"
snapshot 16-speed-test
scroll "${at[to-routing]}"
snapshot 17-scanner-routing
# Back to the top: the page glides on after the wheel, so more notches than went down.
scroll -30

# The real-time monitoring, its pings coming in.
open_page monitoring-tab
click_and_wait monitoring-switch
wait_for 120 "the monitoring to start" logged '\[Diagnostics\] Monitoring started'
settle 5
remember
wait_for 120 "the monitoring's pings to come in" changed
# Each card's average ping: a figure ("3 ms") holds several times the ink of the dash the card
# shows while its host has not answered.
cards_show_figures() {
    picture "$home/now.ppm"
    local x ink
    for x in ${at[average-pings]}; do
        ink=$(convert "$home/now.ppm" -crop "${at[figure-cell]}+$x+${at[average-ping-y]}" +repage -colorspace gray \
            -threshold 40% -format '%[fx:round(mean*w*h)]' info:)
        [ "$ink" -gt $((width * width / 86400)) ] || return 1
    done
}
wait_for 120 "every monitoring card to show its average ping" cards_show_figures
settle 5
snapshot 18-monitoring

# The game ping: the game picker lists the games the service has regions for; Demo Arena's two
# regions, all of them chosen, are pinged, and the result, as the program saved it for the tab,
# holds a ping for each region's server, which the tab shows.
games_ping_sql="(SELECT value FROM internet_diagnostic__text WHERE name = 'games_ping')"
# How many servers of Demo Arena's saved result have a ping, and how many it has.
game_ping_servers() {
    query "SELECT count(*) FROM json_each($games_ping_sql) AS r, json_each(r.value, '\$.servers') AS s
           WHERE json_extract(r.value, '\$.appName') = 'Demo Arena' $1"
}
game_ping_saved() { [ "$(game_ping_servers '')" -gt 0 ] 2>/dev/null; }
click_and_wait ping-tab
open_page choose-game
snapshot 19-game-picker
open_page drawer-game
click_and_wait all-regions
click start-game-ping
wait_for 120 "the game ping's result" game_ping_saved
settle 20
open_page view-game-ping
snapshot 20-game-ping
servers=$(game_ping_servers '') pinged=$(game_ping_servers "AND json_extract(s.value, '\$.avgPing') > 0")
regions=$(game_ping_servers "GROUP BY json_extract(s.value, '\$.region')" | wc -l)
echo "devrun: the game ping: $pinged of Demo Arena's $servers servers pinged, in $regions regions"
[ "$regions" -ge 2 ] || fail "the game ping measured $regions of Demo Arena's two regions"
[ "$pinged" = "$servers" ] || fail "the game ping has a ping for $pinged of its $servers servers"
# The best server's average ping, a figure on the tab's first row.
picture "$home/now.ppm"
ink=$(convert "$home/now.ppm" -crop "${at[game-ping-figure]}" +repage -colorspace gray -threshold 40% \
    -format '%[fx:round(mean*w*h)]' info:)
[ "$ink" -gt 40 ] || fail "the game ping's tab shows no average ping for its first server"

# PC boost's preset stays as the user left it ("Default" in a new profile) whatever else the user
# does: the multi-internet, the traffic shaper switched on and off, another window size and
# another language. The chosen preset is the button with the green frame.
preset_shown() {
    local mode count
    picture "$home/now.ppm"
    for mode in default high custom; do
        count=$(convert "$home/now.ppm" -crop "${at[mode-$mode]}" +repage -fuzz 15% -fill '#FF00FF' -opaque '#22EBA3' \
            -fill black +opaque '#FF00FF' -fill white -opaque '#FF00FF' -colorspace gray -format '%[fx:round(mean*w*h)]' info:)
        [ "$count" -le 100 ] || echo "$mode"
    done
}
check_preset() {
    open_page nav-boost
    settle 10
    local shown
    shown=$(preset_shown)
    [ "$shown" = default ] || { snapshot "preset-$2"; fail "PC boost shows the preset \"${shown:-none}\" $1, not \"default\""; }
}
check_preset "in a new profile" 21
open_page nav-multi
click multi-switch
wait_for 120 "the multi-internet to start" logged 'Multi-internet changed: enabled=true'
# Its "Turn off" shows once its connections are found.
multi_internet_shown() {
    picture "$home/now.ppm"
    [ "$(convert "$home/now.ppm" -crop "${at[multi-off]}" +repage -colorspace gray -threshold 40% \
        -format '%[fx:round(mean*w*h)]' info:)" -gt 40 ]
}
wait_for 120 "the multi-internet's connections" multi_internet_shown
settle 20
snapshot 22-multi-internet
check_preset "with the multi-internet on" 22
# The shaper's first start measures the line; its tree stands only while it is on.
open_page nav-shaper
# The speed test logs its download's figure, then its upload's.
speed_tests=$(times_logged 'speed: [0-9.]* mbps')
open_page shaper-switch
click start-speed-test
wait_for 300 "the shaper's speed test" logged_more_than 'speed: [0-9.]* mbps' $((speed_tests + 1))
settle 20
limits=$(times_logged '\[TrafficShaper\] Update limits')
# The drawer closes on "Apply"; a click it was too busy to take is given again.
open_page apply-bandwidth
wait_for 120 "the shaper's limits" logged_more_than '\[TrafficShaper\] Update limits' "$limits"
settle 20
snapshot 23-shaper-on
[ -n "$(shaper_traces)" ] || fail "the traffic shaper is on, but its traffic control stands on no device of the run"
check_preset "with the traffic shaper on" 23
open_page nav-shaper
turned_off=$(times_logged '\[TrafficShaper\] Disabled')
click shaper-off
wait_for 120 "the shaper to turn off" logged_more_than '\[TrafficShaper\] Disabled' "$turned_off"
settle 10
check_no_shaper_traces "after its \"Turn off\""
check_preset "after the traffic shaper was turned off" 24
# The other window size, and back; the controls lie where that size puts them.
window_width() { xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p'; }
other_size() {
    local before
    before=$(window_width)
    open_page nav-settings
    click size-picker
    settle 5
    click other-size
    # The window glides to its new size.
    window_resized() {
        local now
        now=$(window_width)
        [ "$now" != "$before" ] && { [ "$now" = 1080 ] || [ "$now" = 1440 ]; }
    }
    wait_for 60 "the window to take the other size" window_resized
    place_controls "$(window_width)"
    settle 20
}
other_size
check_preset "at the other window size" 25
open_page nav-settings
click language-picker
settle 5
open_page spanish
click language-picker
settle 5
open_page english
check_preset "after the language went to Spanish and back" 26
other_size
check_preset "back at its first window size" 27
snapshot 24-pc-boost
check_no_shaper_traces "after the walk"

status=0
stop_run || status=$?
# The window went with the program: a failure from here on has no picture to take.
window=""
outside=$(sed -n 's/.*Packets sent to addresses outside the private network: \([0-9a-z]*\).*/\1/p' "$output" | tail -1)
echo "devrun: ./dev run ended with status $status; packets sent outside the private network: ${outside:-none printed}"
[ "$status" = 0 ] || fail "./dev run ended with status $status on SIGTERM"
[ "$outside" = 0 ] || fail "the program sent ${outside:-an unknown number of} packets to addresses outside the private network"
# The terminal shows what its user needs; the stand-in's requests and the events' bodies (the
# session's tokens among them) only its log.
! grep -qE '^(#[0-9]+ [A-Z]+ /|event )' "$output" || fail "./dev run's terminal shows the stand-in's requests or events"
served "POST /v2/client/login" || fail "the stand-in's log holds no login"
