#!/usr/bin/env bash
# Runs every fuzz target of a build side by side, JOBS at a time (each is single-threaded and bounded
# by time), from a copy of its seed corpus in fuzz/corpus/<name>/. Fails when a fuzzer fails, and
# when the build lacks the target of any fuzz/<name>_fuzzer.cpp: a build that lost its fuzz targets
# would otherwise pass unfuzzed.
# usage: fuzz/run_fuzzers.sh FUZZ_BUILD_DIR JOBS
# Each target runs for about BUDGET_SECONDS * JOBS / targets (QUORVEL_FUZZ_BUDGET_SECONDS, 120 by
# default), 10 to 30 s; QUORVEL_FUZZ_SECONDS sets it outright.
set -euo pipefail
[ $# -eq 2 ] && [[ $2 =~ ^[1-9][0-9]*$ ]] || { echo "usage: run_fuzzers.sh FUZZ_BUILD_DIR JOBS" >&2; exit 2; }
build=$1
jobs=$2
source_dir=$(cd "$(dirname "$0")" && pwd)

fuzzers=()
missing=()
for source in "$source_dir"/*_fuzzer.cpp; do
    [ -e "$source" ] || continue
    target="$build/$(basename "$source" .cpp)"
    if [ -x "$target" ]; then fuzzers+=("$target"); else missing+=("$(basename "$target")"); fi
done
if [ ${#fuzzers[@]} -eq 0 ]; then
    echo "run_fuzzers.sh: no fuzz target in $build" >&2
    exit 1
fi
if [ ${#missing[@]} -gt 0 ]; then
    echo "run_fuzzers.sh: $build lacks the fuzz targets ${missing[*]}" >&2
    exit 1
fi

budget=${QUORVEL_FUZZ_BUDGET_SECONDS:-120}
seconds=${QUORVEL_FUZZ_SECONDS:-$((budget * jobs / ${#fuzzers[@]}))}
[ -n "${QUORVEL_FUZZ_SECONDS:-}" ] || seconds=$((seconds < 10 ? 10 : seconds > 30 ? 30 : seconds))
printf '\033[1m==> %s\033[0m\n' "Fuzzing ${#fuzzers[@]} targets for ${seconds}s each, $jobs at a time"

fuzz_one() {
    local fuzzer=$1 name corpus work
    name=$(basename "$fuzzer" _fuzzer)
    corpus="$source_dir/corpus/$name"
    work=$(mktemp -d)
    [ ! -d "$corpus" ] || cp -r "$corpus"/. "$work"/
    if "$fuzzer" -max_total_time="$seconds" -print_final_stats=0 "$work" 2>"$work.log"; then
        rm -rf "$work" "$work.log"
        return 0
    fi
    tail -50 "$work.log"
    echo "fuzzer $name failed (log: $work.log)"
    return 1
}

pids=()
failed=0
for fuzzer in "${fuzzers[@]}"; do
    fuzz_one "$fuzzer" &
    pids+=($!)
    if [ ${#pids[@]} -ge "$jobs" ]; then
        wait "${pids[0]}" || failed=1
        pids=("${pids[@]:1}")
    fi
done
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
exit $failed
