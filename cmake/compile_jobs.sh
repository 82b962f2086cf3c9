#!/bin/sh
# Prints how many compile jobs to run now: one per processor, but no more than the memory available
# at this moment holds at 1.6 GB a job (what an optimised unity compile holds at its peak), and at
# least one. Read at the start of each build, so that a build beside another run, of this user or
# another, takes what that run leaves. CMAKE_BUILD_PARALLEL_LEVEL, when set, is the answer.
# Usage: compile_jobs.sh [MEMINFO PROCESSORS]   (/proc/meminfo and the processors of this process
# by default)
set -eu
if [ -n "${CMAKE_BUILD_PARALLEL_LEVEL:-}" ]; then
    case $CMAKE_BUILD_PARALLEL_LEVEL in
    *[!0-9]* | 0*)
        echo "compile_jobs.sh: CMAKE_BUILD_PARALLEL_LEVEL must be a positive number, not \"$CMAKE_BUILD_PARALLEL_LEVEL\"" >&2
        exit 2
        ;;
    esac
    echo "$CMAKE_BUILD_PARALLEL_LEVEL"
    exit 0
fi
meminfo=${1:-/proc/meminfo}
processors=${2:-$(nproc)}
job_kb=$((1600 * 1024))
available_kb=$(awk '$1 == "MemAvailable:" { print $2; found = 1 } END { if (!found) exit 1 }' "$meminfo") || {
    echo "compile_jobs.sh: no MemAvailable line in $meminfo" >&2
    exit 1
}
by_memory=$((available_kb / job_kb))
jobs=$((by_memory < processors ? by_memory : processors))
echo $((jobs > 0 ? jobs : 1))
