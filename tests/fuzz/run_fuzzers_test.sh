#!/usr/bin/env bash
# The fuzz step must fail on a build without fuzz targets and on one that lacks the target of a
# fuzzer source, fail when a fuzzer fails, and pass when every target runs clean: each run here is
# the real script over stand-in targets (shell scripts that take libFuzzer's arguments).
set -euo pipefail
source_root=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/fuzz/corpus/alpha" "$work/build"
cp "$source_root/fuzz/run_fuzzers.sh" "$work/fuzz/"
touch "$work/fuzz/alpha_fuzzer.cpp" "$work/fuzz/beta_fuzzer.cpp"
echo seed >"$work/fuzz/corpus/alpha/seed"
# A stand-in target records that it ran with a time bound over a copy of its corpus.
stand_in() {
    printf '#!/bin/sh\ncase "$1" in -max_total_time=[0-9]*) ;; *) exit 3 ;; esac\n%s\necho "$0" >>"%s"\n' \
        "$2" "$work/ran" >"$work/build/$1_fuzzer"
    chmod +x "$work/build/$1_fuzzer"
}

failures=0
# expect NAME EXPECTED_STATUS EXPECTED_TEXT
expect() {
    local status=0 output
    # A failing fuzzer's corpus and log are kept for reading: in this test's folder, not in /tmp.
    output=$(TMPDIR="$work" QUORVEL_FUZZ_SECONDS=1 "$work/fuzz/run_fuzzers.sh" "$work/build" 2 2>&1) || status=$?
    if [ "$status" -ne "$2" ] || ! grep -qF -- "$3" <<<"$output"; then
        printf 'case %s: exit %s (expected %s), wanted "%s" in:\n%s\n' "$1" "$status" "$2" "$3" "$output"
        failures=$((failures + 1))
    fi
}

expect no_target 1 "no fuzz target in $work/build"
stand_in alpha '[ -f "$3/seed" ] || exit 4'
expect one_missing 1 "lacks the fuzz targets beta_fuzzer"
stand_in beta ''
rm -f "$work/ran"
expect all_clean 0 "Fuzzing 2 targets for 1s each, 2 at a time"
[ "$(sort "$work/ran" 2>/dev/null | xargs -n1 basename | paste -sd' ')" = "alpha_fuzzer beta_fuzzer" ] ||
    { echo "case all_clean: not every target ran"; failures=$((failures + 1)); }
stand_in beta 'echo "crash found" >&2; exit 1'
expect one_fails 1 "fuzzer beta failed"

[ "$failures" -eq 0 ] || exit 1
echo "a build without its fuzz targets and a failing fuzzer fail the step, a clean run passes"
