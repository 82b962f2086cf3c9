#!/bin/sh
# Prints how many compile jobs to run now: one per processor, but no more than the memory available
# at this moment holds at 1.6 GB a job (what an optimised unity compile holds at its peak), less
# the jobs other live builds of this machine have reserved, and at least one.
# CMAKE_BUILD_PARALLEL_LEVEL, when set, is the answer.
#
# With --hold PID the answer is also reserved for as long as process PID lives (the build, or the
# run that starts it), so that a build starting in the same second, of this user or another, does
# not count the same free memory again: two runs started together had both read it and both taken
# all of it. A reservation is a file in a sticky folder owned by root (/dev/shm), one per holder,
# naming the holder's pid, its start time and the jobs; it is written and read under a lock of the
# folder, and one whose holder is gone (or whose pid now names another process) counts for
# nothing. In a sticky folder no one can replace or remove another user's file: a file another
# user writes can only make this count smaller. Links and anything that is not a plain file of
# three numbers are passed over.
# Usage: compile_jobs.sh [--hold PID] [MEMINFO PROCESSORS]   (/proc/meminfo and the processors of
#        this process by default)
# QUORVEL_JOBS_RESERVATIONS=DIR keeps the reservations in DIR instead of /dev/shm.
set -eu
holder=""
if [ "${1:-}" = --hold ]; then
    holder=${2:-}
    case $holder in
    '' | *[!0-9]* | 0*) echo "compile_jobs.sh: --hold takes a process id, not \"$holder\"" >&2; exit 2 ;;
    esac
    shift 2
fi
meminfo=${1:-/proc/meminfo}
processors=${2:-$(nproc)}
folder=${QUORVEL_JOBS_RESERVATIONS:-/dev/shm}
prefix=quorvel-compile-jobs.
job_kb=$((1600 * 1024))
# A reservation names at most this many jobs: a bigger figure in another's file must not overflow
# the sum into a small one.
most_jobs=100000

# started PID: the start time of process PID (field 22 of its stat, counted after the name, which
# may hold spaces and brackets), or nothing once it is gone.
started() {
    stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 0
    printf '%s\n' "${stat##*) }" | awk '{ print $20 }'
}

# Whether the folder keeps reservations safely: a real folder, not a link, owned by root or by this
# user, and sticky when others may write in it.
usable_folder() {
    [ -d "$folder" ] && [ ! -L "$folder" ] || return 1
    owner=$(stat -c %u -- "$folder")
    [ "$owner" = 0 ] || [ "$owner" = "$(id -u)" ] || return 1
    case $(stat -c %A -- "$folder") in
    ?????w????* | ????????w?*) [ -k "$folder" ] ;;
    *) return 0 ;;
    esac
}

# reserved: the jobs reserved by live holders other than this one; drops this user's dead
# reservations and this holder's earlier one on the way.
reserved() {
    total=0
    me=$(id -u)
    for file in "$folder/$prefix"*; do
        [ -f "$file" ] && [ ! -L "$file" ] || continue
        # pid, start time, jobs: three numbers on one line (none led by a zero, which the shell
        # would read as octal), or the file is none of ours.
        line=$(head -c 100 -- "$file" 2>/dev/null |
            awk 'NR == 1 && $0 ~ /^[1-9][0-9]* [1-9][0-9]* (0|[1-9][0-9]*)$/ { print } { exit }') || continue
        [ -n "$line" ] || continue
        set -- $line
        pid=$1 start=$2 jobs=$3
        live=no
        [ "$(started "$pid")" != "$start" ] || live=yes
        if [ "$live" = no ] || [ "$pid" = "$holder" ]; then
            [ "$(stat -c %u -- "$file")" != "$me" ] || rm -f -- "$file"
            continue
        fi
        [ ${#jobs} -le ${#most_jobs} ] && [ "$jobs" -le "$most_jobs" ] || jobs=$most_jobs
        total=$((total + jobs))
    done
    echo "$total"
}

# count RESERVED: the jobs the memory and processors allow beside RESERVED jobs of others.
count() {
    available_kb=$(awk '$1 == "MemAvailable:" { print $2; found = 1 } END { if (!found) exit 1 }' "$meminfo") || {
        echo "compile_jobs.sh: no MemAvailable line in $meminfo" >&2
        exit 1
    }
    by_memory=$((available_kb / job_kb - $1))
    jobs=$((by_memory < processors ? by_memory : processors))
    echo $((jobs > 0 ? jobs : 1))
}

if [ -n "${CMAKE_BUILD_PARALLEL_LEVEL:-}" ]; then
    case $CMAKE_BUILD_PARALLEL_LEVEL in
    *[!0-9]* | 0*)
        echo "compile_jobs.sh: CMAKE_BUILD_PARALLEL_LEVEL must be a positive number, not \"$CMAKE_BUILD_PARALLEL_LEVEL\"" >&2
        exit 2
        ;;
    esac
fi
if ! usable_folder; then
    [ -z "$holder" ] || echo "compile_jobs.sh: $folder cannot keep reservations safely; counting the memory alone" >&2
    if [ -n "${CMAKE_BUILD_PARALLEL_LEVEL:-}" ]; then echo "$CMAKE_BUILD_PARALLEL_LEVEL"; else count 0; fi
    exit 0
fi
if [ -n "$holder" ]; then
    holder_start=$(started "$holder")
    [ -n "$holder_start" ] || { echo "compile_jobs.sh: no process $holder to hold the reservation" >&2; exit 2; }
fi

# The lock is the folder's own: a file for it could be planted by another user. One who holds it
# for long only delays this count, which then goes ahead unlocked.
exec 9<"$folder"
flock -w 20 9 || echo "compile_jobs.sh: the reservations in $folder stayed locked; counting without the lock" >&2
others=$(reserved)
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(count "$others")}
if [ -n "$holder" ]; then
    file=$(mktemp -- "$folder/${prefix}XXXXXXXX")
    chmod 644 -- "$file"
    echo "$holder $holder_start $jobs" >"$file"
fi
echo "$jobs"
