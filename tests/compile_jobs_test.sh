#!/bin/sh
# cmake/compile_jobs.sh against made-up machines: the jobs follow the processors and the memory
# available, whichever holds fewer, and CMAKE_BUILD_PARALLEL_LEVEL overrides both.
set -eu
script=$(cd "$(dirname "$0")/.." && pwd)/cmake/compile_jobs.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
unset CMAKE_BUILD_PARALLEL_LEVEL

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

[ "$failures" -eq 0 ] || exit 1
echo "compile_jobs.sh: every case as expected"
