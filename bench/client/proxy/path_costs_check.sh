#!/bin/bash
# Runs one capture-path benchmark and counts from outside, with perf stat, what it counts itself:
# the system calls and context switches of every process of the path (the benchmark's process in
# its namespace, the relay stand-in it started, and every process of the capture helper's service in
# that namespace, found by its program and namespace) while the stand-in game
# sends; then compares the two and fails when either figure differs by more than a tenth. As root:
#
#   bench/client/proxy/path_costs_check.sh [BENCHMARK [PROGRAM]]
#
# BENCHMARK is one CapturePath benchmark at one rate (CapturePathRelayedNetfilter/20000 unless
# given), PROGRAM the benchmark program (build/release/bench/client_bench unless given).
#
# The outside perf attaches to every thread of those processes once the path is built, counts
# from when the game starts until it has ended, and leaves out the thread that runs the game and
# the game it starts, as the benchmark does; its context switches are perf's, the benchmark's
# are read from /proc.
set -euo pipefail

benchmark=${1:-CapturePathRelayedNetfilter/20000}
program_file=${2:-build/release/bench/client_bench}
tolerance_pct=10
limit_ticks=$((600 * 500))

case "$benchmark" in
CapturePathRelayedNetfilter/*) wanted=(quorvel-relay) helper_wanted=1 ;;
CapturePathRelayed/*) wanted=(quorvel-relay) helper_wanted=0 ;;
CapturePathForward/*) wanted=() helper_wanted=0 ;;
*) echo "$benchmark: not a capture-path benchmark at one rate" >&2; exit 2 ;;
esac
[ -x "$program_file" ] || { echo "$program_file: no benchmark program (build the release preset)" >&2; exit 2; }
command -v perf >/dev/null || { echo "perf is not installed (linux-perf)" >&2; exit 2; }

# The capture helper of the benchmark's build, whose processes are found by what they run.
helper_program=$(realpath -m "$(dirname "$program_file")/../helper/quorvel-capture-helper")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The newest child of any thread of $program with the command name, in $child (empty: none); shell
# built-ins only, so that a poll takes microseconds rather than a process start.
find_child() {
    local task pid comm kids
    child=""
    for task in /proc/"$program"/task/*/children; do
        { read -r -a kids < "$task"; } 2>/dev/null || true
        for pid in "${kids[@]}"; do
            comm=""
            { read -r comm < /proc/"$pid"/comm; } 2>/dev/null || true
            [ "$comm" != "$1" ] || child=$pid
        done
    done
}

# Every process running the capture helper in $program's network namespace, in $helpers (comma
# separated; empty: none): the service and both halves of each connection, whoever started them.
find_helpers() {
    local entry pid exe namespace own
    helpers=""
    own=$(readlink /proc/"$program"/ns/net 2>/dev/null) || return 0
    for entry in /proc/[0-9]*; do
        pid=${entry#/proc/}
        exe=$(readlink "$entry"/exe 2>/dev/null) || continue
        [ "$exe" = "$helper_program" ] || continue
        namespace=$(readlink "$entry"/ns/net 2>/dev/null) || continue
        [ "$namespace" = "$own" ] || continue
        helpers+="${helpers:+,}$pid"
    done
}

# Counts the path from outside into $work/counts; sets $sender, the thread that ran the game, and
# $late_ms, how long perf took to start counting once the game had started.
watch_path() {
    # The benchmark's process in its namespace: a client_bench whose parent is this benchmark.
    program=""
    for ((tick = 0; tick < limit_ticks; ++tick)); do
        for pid in $(pgrep -P "$bench_pid" -x client_bench || true); do
            program=$pid
        done
        [ -z "$program" ] || break
        sleep 0.002
    done
    [ -n "$program" ] || { echo "no benchmark process in a namespace started" >&2; return 1; }

    # The path's processes.
    local pids=$program command found
    for command in "${wanted[@]}"; do
        found=""
        for ((tick = 0; tick < limit_ticks; ++tick)); do
            find_child "$command"
            found=$child
            if [ -n "$found" ]; then
                sleep 0.3
                [ -e /proc/"$found" ] && break
            fi
            sleep 0.002
        done
        [ -n "$found" ] || { echo "the benchmark started no $command" >&2; return 1; }
        pids+=",$found"
    done
    # The capture's connection is made as the path is built: its two halves and the service.
    if [ "$helper_wanted" = 1 ]; then
        for ((tick = 0; tick < limit_ticks; ++tick)); do
            find_helpers
            [[ "$helpers" != *,*,* ]] || break
            sleep 0.002
        done
        [[ "$helpers" == *,*,* ]] || { echo "no capture helper service with a connection serves the benchmark" >&2; return 1; }
        sleep 0.3
        find_helpers
        pids+=",$helpers"
    fi
    # The benchmark starts its own perf once the path is built and the game's thread made, and
    # waits for this one (QUORVEL_BENCH_ATTACH_GRACE_MS) before it counts: this perf attaches to
    # every thread of the processes then, and counts what they start with them, as the benchmark's.
    find_child perf
    until [ -n "$child" ]; do
        alive || return 1
        find_child perf
    done
    mkfifo "$work/control" "$work/ack"
    perf stat --per-thread -x, -e raw_syscalls:sys_enter,context-switches -D -1 \
        --control "fifo:$work/control,$work/ack" -p "$pids" -o "$work/counts" 2>/dev/null &
    perf_pid=$!
    exec 3<>"$work/control" 4<>"$work/ack"
    # Counting from the game's start, which the benchmark starts once its perf counts.
    find_child qv_test_game
    until [ -n "$child" ]; do
        alive || return 1
        find_child qv_test_game
    done
    local game=$child
    local asked=$EPOCHREALTIME
    echo enable >&3
    read -r -u 4 _
    # perf answers once it has attached: later than a few milliseconds into the game, it missed
    # the game's first datagrams and the figures cannot agree.
    late_ms=$(awk -v from="$asked" -v to="$EPOCHREALTIME" 'BEGIN { printf "%d", (to - from) * 1000 }')
    # The thread that started the game runs it for the benchmark, which leaves it out: its line
    # holds the game's counts.
    sender=""
    local task kids
    for task in /proc/"$program"/task/*; do
        { read -r -a kids < "$task"/children; } 2>/dev/null || true
        [[ " ${kids[*]} " != *" $game "* ]] || sender=${task##*/}
    done
    while [ -e /proc/"$game" ]; do
        sleep 0.001
    done
    echo disable >&3
    read -r -u 4 _
    echo "started by the benchmark's process: $(cat /proc/"$program"/task/*/children | xargs -r ps -o comm= -p | tr '\n' ' ')"
    kill -INT "$perf_pid"
    wait "$perf_pid" || true
    echo "counted from outside: $pids, every thread but the game's ($sender)"
}

# False, with the reason, once the benchmark has ended.
alive() {
    kill -0 "$bench_pid" 2>/dev/null && return 0
    echo "the benchmark ended before its game started" >&2
    [ -z "$perf_pid" ] || kill -INT "$perf_pid" 2>/dev/null || true
    return 1
}

perf_pid=""
QUORVEL_BENCH_ATTACH_GRACE_MS=2000 "$program_file" --benchmark_filter="^${benchmark}(/|\$)" --benchmark_counters_tabular=true \
    --benchmark_out="$work/report.json" --benchmark_out_format=json &
bench_pid=$!
watched=0
watch_path || watched=$?
# A benchmark that failed says so in its report, below.
wait "$bench_pid" || true
[ "$watched" -eq 0 ] || exit 1

# The benchmark's figure: a counter per datagram times the datagrams that arrived.
reported() {
    awk -F'[:,]' -v key="\"$1\"" '$1 ~ key { gsub(/ /, "", $2); print $2 }' "$work/report.json"
}
received=$(reported received)
syscalls_per_packet=$(reported syscalls_per_packet)
switches_per_packet=$(reported switches_per_packet)
if [ -z "$received" ] || [ -z "$syscalls_per_packet" ] || [ -z "$switches_per_packet" ]; then
    echo "the benchmark reported no system calls or switches: $(grep -m1 '"error_message"' "$work/report.json" || true)" >&2
    exit 1
fi

awk -F, -v received="$received" -v calls_per="$syscalls_per_packet" -v switches_per="$switches_per_packet" \
    -v tolerance="$tolerance_pct" -v sender="$sender" -v late_ms="$late_ms" '
    # "COMMAND-THREAD,COUNT,,EVENT,..." for each thread.
    {
        thread = $1
        sub(/.*-/, "", thread)
    }
    thread != sender && $2 ~ /^[0-9]/ && /raw_syscalls:sys_enter/ { calls += $2 }
    thread != sender && $2 ~ /^[0-9]/ && /context-switches/ { switches += $2 }
    function compare(what, outside, inside,    off) {
        off = outside > 0 ? 100 * (inside - outside) / outside : 100
        printf "%s: perf stat %.0f, the benchmark %.0f (%+.1f %%)\n", what, outside, inside, off
        return off <= tolerance && off >= -tolerance
    }
    END {
        agreed = compare("system calls", calls, calls_per * received)
        agreed = compare("context switches", switches, switches_per * received) && agreed
        if (late_ms > 5) {
            printf "perf stat began counting %d ms after the game started: run again\n", late_ms
            exit 1
        }
        if (!agreed) {
            printf "the benchmark and perf stat differ by more than %d %%\n", tolerance
            exit 1
        }
    }' "$work/counts"
