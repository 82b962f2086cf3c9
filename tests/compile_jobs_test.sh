#!/bin/sh
# cmake/compile_jobs.sh against made-up machines: the jobs follow the processors and the memory
# available, whichever holds fewer, less what other live builds reserved, and
# CMAKE_BUILD_PARALLEL_LEVEL overrides both.
set -eu
script=$(cd "$(dirname "$0")/.." && pwd)/cmake/compile_jobs.sh
work=$(mktemp -d)
holders=""
trap 'kill $holders 2>/dev/null || true; rm -rf "$work"' EXIT
failures=0
unset CMAKE_BUILD_PARALLEL_LEVEL
# The machine's own reservations are no part of these made-up machines.
export QUORVEL_JOBS_RESERVATIONS="$work/reservations"
mkdir -m 700 "$work/reservations"

# case: processors, MemAvailable in kB, the jobs expected
while read -r label processors available expected; do
    printf 'MemTotal:       24000000 kB\nMemFree:          500000 kB\nMemAvailable:   %s kB\n' "$available" >"$work/meminfo"
    got=$("$script" "$work/meminfo" "$processors")
    if [ "$got" != "$expected" ]; then
        echo "FAIL $label: $processors processors, $available kB available: $got jobs, expected $expected"
        failures=$((failures + 1))
    fi
done <<'CASES'
idle-15-cores-23-GB 15 21500000 13
beside-a-second-run 15 9800000 5
8-cores-16-GB 8 14500000 8
two-cores-plenty 2 20000000 2
almost-no-memory 15 900000 1
CASES

printf 'MemTotal: 1000 kB\n' >"$work/no-available"
if "$script" "$work/no-available" 4 >/dev/null 2>"$work/said"; then
    echo "FAIL a meminfo without MemAvailable gave a count"
    failures=$((failures + 1))
elif ! grep -q MemAvailable "$work/said"; then
    echo "FAIL a meminfo without MemAvailable: no word of it: $(cat "$work/said")"
    failures=$((failures + 1))
fi

printf 'MemAvailable: 900000 kB\n' >"$work/meminfo"
if [ "$(CMAKE_BUILD_PARALLEL_LEVEL=3 "$script" "$work/meminfo" 15)" != 3 ]; then
    echo "FAIL CMAKE_BUILD_PARALLEL_LEVEL=3 did not give 3"
    failures=$((failures + 1))
fi
for bad in 0 x 2x -1; do
    if CMAKE_BUILD_PARALLEL_LEVEL=$bad "$script" "$work/meminfo" 15 >/dev/null 2>&1; then
        echo "FAIL CMAKE_BUILD_PARALLEL_LEVEL=$bad was taken"
        failures=$((failures + 1))
    fi
done

# Two builds beside this one, each holding its reservation for as long as its process lives.
# 16 jobs' worth of memory on 15 processors: the first takes 10 of 15 processors, the second what
# the first left, this one what both left.
printf 'MemAvailable: %s kB\n' $((16 * 1600 * 1024 + 1000)) >"$work/meminfo"
expect() { # label expected got
    [ "$2" = "$3" ] || { echo "FAIL $1: $3 jobs, expected $2"; failures=$((failures + 1)); }
}
sleep 600 &
first=$!
sleep 600 &
second=$!
holders="$first $second"
expect "the first run" 10 "$("$script" --hold "$first" "$work/meminfo" 10)"
expect "a second run beside it" 6 "$("$script" --hold "$second" "$work/meminfo" 15)"
expect "a third beside both" 1 "$("$script" "$work/meminfo" 15)"
expect "the second run asking again" 6 "$("$script" --hold "$second" "$work/meminfo" 15)"
expect "a third beside both, the second's earlier reservation replaced" 1 "$("$script" "$work/meminfo" 15)"

# What counts for nothing: a reservation whose holder is gone, one whose pid now names another
# process (another start time), a link, a file that is not three plain numbers. A figure too big for
# the sum counts as the most there can be, not as a small one.
kill "$first"
wait "$first" 2>/dev/null || true
expect "beside the second run once the first has ended" 10 "$("$script" "$work/meminfo" 15)"
[ "$(ls "$work/reservations" | wc -l)" = 1 ] || { echo "FAIL the ended run's reservation was left: $(ls "$work/reservations")"; failures=$((failures + 1)); }
echo "$second 1 9" >"$work/reservations/quorvel-compile-jobs.reused-pid"
echo "$second" >"$work/reservations/quorvel-compile-jobs.short"
echo "$second x 9" >"$work/reservations/quorvel-compile-jobs.not-a-number"
echo "$(cut -d' ' -f1-2 "$work/reservations"/quorvel-compile-jobs.????????) 09" >"$work/reservations/quorvel-compile-jobs.octal"
echo "$(cut -d' ' -f1-2 "$work/reservations"/quorvel-compile-jobs.????????) 9" >"$work/other-folder-file"
ln -s "$work/other-folder-file" "$work/reservations/quorvel-compile-jobs.link"
expect "beside files that reserve nothing" 10 "$("$script" "$work/meminfo" 15)"
echo "$(cut -d' ' -f1-2 "$work/reservations"/quorvel-compile-jobs.????????) 99999999999999999999" \
    >"$work/reservations/quorvel-compile-jobs.huge"
expect "beside a reservation too big to add" 1 "$("$script" "$work/meminfo" 15)"
rm -f "$work/reservations/quorvel-compile-jobs.huge"

# CMAKE_BUILD_PARALLEL_LEVEL is reserved as it is given.
CMAKE_BUILD_PARALLEL_LEVEL=4 "$script" --hold $$ "$work/meminfo" 15 >/dev/null
expect "beside the second run and a set level of 4" 6 "$("$script" "$work/meminfo" 15)"

# A folder others may write in without the sticky bit could lose anyone's reservation: it keeps
# none, and the memory alone is counted.
chmod 777 "$work/reservations"
expect "with an unsafe folder" 15 "$("$script" --hold "$second" "$work/meminfo" 15 2>"$work/said")"
grep -q "cannot keep reservations" "$work/said" || { echo "FAIL an unsafe folder: no word of it: $(cat "$work/said")"; failures=$((failures + 1)); }
chmod 700 "$work/reservations"
if "$script" --hold 0 "$work/meminfo" 15 >/dev/null 2>&1 || "$script" --hold 12x "$work/meminfo" 15 >/dev/null 2>&1; then
    echo "FAIL --hold took a pid that is none"
    failures=$((failures + 1))
fi

[ "$failures" -eq 0 ] || exit 1
echo "compile_jobs.sh: every case as expected"
