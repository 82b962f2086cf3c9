#!/bin/bash
# Counts from outside, with perf stat, what a capture-path benchmark counts itself: the system calls
# and context switches of every process of the path (the benchmark's process in its namespace, the
# capture helper and the relay stand-in it started) while the stand-in game sends. Start it, then
# the benchmark at one rate, as root:
#
#   bench/client/proxy/path_costs_check.sh &
#   build/release/bench/client_bench --benchmark_filter='^CapturePathRelayedNetfilter/20000' \
#       --benchmark_counters_tabular=true
#
# and compare its totals with the benchmark's `syscalls_per_packet` and `switches_per_packet`
# times its `received`. It attaches once the game has started and stops once it has ended, so it
# misses the few milliseconds it takes to see either.
set -euo pipefail

limit=${1:-600}
game=""
for _ in $(seq $((limit * 100))); do
    game=$(pgrep -n -f '^[^ ]*qv_test_game udp-send ' || true)
    [ -z "$game" ] || break
    sleep 0.01
done
[ -n "$game" ] || { echo "no stand-in game started within $limit s" >&2; exit 1; }
program=$(ps -o ppid= -p "$game" | tr -d ' ')
pids=$program
for child in $(pgrep -P "$program" -x 'quorvel-capture|quorvel-relay' || true); do
    pids+=",$child"
done
counts=$(mktemp)
trap 'rm -f "$counts"' EXIT
perf stat -x, -e raw_syscalls:sys_enter,context-switches -p "$pids" -o "$counts" &
perf_pid=$!
while kill -0 "$game" 2>/dev/null; do
    sleep 0.01
done
kill -INT "$perf_pid"
wait "$perf_pid" || true
echo "processes: $(ps -o comm= -p "$program") $(ps -o comm= --ppid "$program" | tr '\n' ' ')"
echo "pids: $pids"
awk -F, '/raw_syscalls:sys_enter/ { print "system calls: " $1 } /context-switches/ { print "context switches: " $1 }' "$counts"
