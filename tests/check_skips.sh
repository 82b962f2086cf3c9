#!/bin/bash
# Fails on every skip of a build folder's last ctest run that the capability rule
# (testing/capability_rule.h) did not grant: a skip that does not say first which of the rule's
# skips it is (a plain GTEST_SKIP, QSKIP or exit 77), a missing capability where capabilities are
# required (QUORVEL_REQUIRE_CAPABILITIES), or a test ctest counted as skipped without such a line.
# A disabled case is never granted: a GoogleTest DISABLED_ case (which ctest reports "Not Run
# (Disabled)" and counts as neither passed nor failed), a ctest test with the DISABLED property, or a
# Qt Test function on a blacklist (BPASS, BFAIL, BXPASS, BXFAIL), whose failure counts for nothing:
# none gives a reason the rule could weigh.
# An expected failure is a failure: a Qt Test or Qt Quick Test case that says XFAIL (QEXPECT_FAIL,
# expectFail) passes however wrong its check is, and a ctest test with WILL_FAIL or
# PASS_REGULAR_EXPRESSION passes on a failing or crashed program. GoogleTest has no such mark.
# Given two build folders, a case skipped in one for its build must have passed in the other.
# usage: tests/check_skips.sh <build folder> [<the other build folder of the same run>]
set -euo pipefail

source_root=$(cd "$(dirname "$0")/.." && pwd)
quorvel_source_root=$source_root
. "$source_root/testing/capability_rule.sh"
missing=$(capability_rule_text missing_capability_skip)
other_build=$(capability_rule_text other_build_skip)
if [ -z "$missing" ] || [ -z "$other_build" ]; then
    echo "check_skips.sh: the rule's texts are not in testing/capability_rule.h" >&2
    exit 2
fi
required=0
capabilities_required && required=1

# One line per skip, per disabled case and per passed case of a build's log:
#   skip <TAB> ctest test <TAB> case <TAB> reason      pass <TAB> case
#   disabled <TAB> ctest test <TAB> case or what the test program said
# The case is GoogleTest's "Suite.Name", QtTest's "Class::function(tag)", or the ctest test's name
# for a line of a test left out in part ("[ SKIPPED  ] reason").
skips_and_passes() {
    local testing=$1/Testing/Temporary
    [ -s "$testing/LastTest.log" ] || { echo "check_skips.sh: no ctest log in $testing" >&2; exit 2; }
    awk '
        reason_of != "" { print "skip\t" test "\t" reason_of "\t" $0; reason_of = ""; next }
        match($0, /^[0-9]+\/[0-9]+ Testing: /) { test = substr($0, RLENGTH + 1); gtest_case = test; next }
        /^\[ RUN      \] / { gtest_case = substr($0, 14); next }
        /^\[       OK \] / { name = substr($0, 14); sub(/ \([0-9]+ ms\)$/, "", name); print "pass\t" name; next }
        /^PASS   : / { print "pass\t" substr($0, 10); next }
        /:[0-9]+: Skipped$/ { reason_of = gtest_case; next }
        /^SKIP   : / {
            line = substr($0, 10)
            # "Class::function(tag) reason"; the tag is in parentheses of its own.
            if (match(line, /^[^ (]+\([^)]*\)/)) {
                print "skip\t" test "\t" substr(line, 1, RLENGTH) "\t" substr(line, RLENGTH + 2)
            } else {
                print "skip\t" test "\t" line "\t"
            }
            next
        }
        /^\[ SKIPPED  \] / { print "skip\t" test "\t" test "\t" substr($0, 14); next }
        /^\[ DISABLED \] / { print "disabled\t" test "\t" substr($0, 14); next }
        # A program run whole names only the disabled cases of enabled suites; its count has them all.
        match($0, /^  YOU HAVE [0-9]+ DISABLED TESTS?$/) { print "disabled\t" test "\t" substr($0, 3); next }
        match($0, /^(BPASS  |BFAIL  |BXPASS |BXFAIL ): /) { print "disabled\t" test "\t" substr($0, 10) " (blacklisted)"; next }
        /^XFAIL  : / { print "disabled\t" test "\t" substr($0, 10) " (an expected failure)"; next }
    ' "$testing/LastTest.log"
}

# The tests ctest itself counted as skipped (a skip expression in the output, a skip exit code).
ctest_skipped() {
    local junit=$1/Testing/Temporary/LastTest.junit.xml
    [ -s "$junit" ] || return 0
    awk '
        match($0, /<testcase name="[^"]*"/) { name = substr($0, RSTART + 16, RLENGTH - 17); next }
        /<skipped message="SKIP_/ { print name }
    ' "$junit"
}

# The tests ctest did not run at all because they are disabled: its log has no line of them.
ctest_disabled() {
    local junit=$1/Testing/Temporary/LastTest.junit.xml
    [ -s "$junit" ] || return 0
    sed -n 's/.*<testcase name="\([^"]*\)".* status="disabled".*/\1/p' "$junit"
}

# The tests whose result ctest itself turns: a failure passes them (WILL_FAIL), or a line of their
# output does whatever their status (PASS_REGULAR_EXPRESSION).
ctest_turned() {
    local listing log kept
    listing=$(mktemp)
    # A listing writes ctest's log of a run of nothing over the run's own, which this check and the
    # next build's (reading this one's passes) still read: it is put back.
    log=$1/Testing/Temporary/LastTest.log
    kept=$(mktemp)
    cp -p "$log" "$kept" 2>/dev/null || true
    if ctest --test-dir "$1" --show-only=json-v1 >"$listing" 2>/dev/null; then
        # Reading the whole listing in CMake takes seconds; most runs have neither property.
        if grep -qE '"name" : "(WILL_FAIL|PASS_REGULAR_EXPRESSION)"' "$listing"; then
            cmake -DLISTING="$listing" -P "$source_root/tests/ctest_turned_results.cmake" 2>&1
        fi
    else
        echo "ctest could not list the tests of $1, so none is known not to be turned"
    fi
    [ ! -s "$kept" ] || cp -p "$kept" "$log"
    rm -f "$listing" "$kept"
}

build=$1
other=${2:-}
ungranted=()
tests_with_skip_lines=()
build_skips=()
disabled=()
while IFS=$'\t' read -r kind test case reason; do
    if [ "$kind" = disabled ]; then
        disabled+=("$test: $case")
        continue
    fi
    [ "$kind" = skip ] || continue
    tests_with_skip_lines+=("$test")
    if [[ $reason == "$other_build"* ]]; then
        build_skips+=("$case")
    elif [[ $reason != "$missing"* ]] || [ "$required" = 1 ]; then
        ungranted+=("$([ "$case" = "$test" ] || echo "$test: ")$case: ${reason:-(no reason given)}")
    fi
done < <(skips_and_passes "$build")

while read -r test; do
    [ -n "$test" ] || continue
    printf '%s\n' "${tests_with_skip_lines[@]}" | grep -qxF -- "$test" ||
        ungranted+=("$test: ctest counted it as skipped, and it said no skip of the rule")
done < <(ctest_skipped "$build")

while read -r test; do
    [ -z "$test" ] || disabled+=("$test: disabled, ctest did not run it")
done < <(ctest_disabled "$build")
while read -r line; do
    [ -z "$line" ] || disabled+=("$line")
done < <(ctest_turned "$build")
# Each disabled case once; a program's count of them only where no case is named (a disabled suite
# of a program run whole), since every case of a program with one says that count.
if [ ${#disabled[@]} -gt 0 ]; then
    mapfile -t disabled < <(printf '%s\n' "${disabled[@]}" | awk -F': ' '
        / YOU HAVE [0-9]+ DISABLED TESTS?$/ { counts[++n] = $0; next }
        !seen[$NF]++ { print; named = 1 }
        END { if (!named) for (i = 1; i <= n; i++) print counts[i] }')
    ungranted+=("${disabled[@]}")
fi

if [ -n "$other" ]; then
    passed_there=$(skips_and_passes "$other" | awk -F'\t' '$1 == "pass" { print $2 }')
    for case in "${build_skips[@]}"; do
        grep -qxF -- "$case" <<<"$passed_there" ||
            ungranted+=("$case: skipped in $build for its build, and it did not pass in $other")
    done
fi

if [ ${#ungranted[@]} -gt 0 ]; then
    printf '\nSkips the capability rule (testing/capability_rule.h) did not grant, in %s%s:\n' "$build" \
        "$([ "$required" = 1 ] && echo ', where every capability is required')"
    printf '  %s\n' "${ungranted[@]}"
    exit 1
fi
