#!/usr/bin/env bash
# The skip check must fail on every disabled case, however it stays out of the run (a ctest test
# with the DISABLED property, as a GoogleTest DISABLED_ case discovered by ctest gets; a program run
# whole that says it has disabled cases; a Qt Test function on a blacklist), on every expected
# failure (Qt Test's XFAIL, a ctest test that WILL_FAIL or passes on a PASS_REGULAR_EXPRESSION), and still pass a run
# whose only skip is one the capability rule grants. Each case is a real ctest run of a small
# project whose tests print what the test programs print.
set -euo pipefail
source_root=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
missing=$(sed -n 's/.*missing_capability_skip = "\([^"]*\)";.*/\1/p' "$source_root/testing/capability_rule.h")
[ -n "$missing" ] || { echo "no capability skip text in testing/capability_rule.h"; exit 1; }

# run_case NAME EXPECTED_STATUS EXPECTED_TEXT CMAKE_LINES: configures and runs the project, then the check.
failures=0
run_case() {
    local name=$1 expected=$2 text=$3 lines=$4 project="$work/$1" status=0 output
    mkdir -p "$project"
    printf 'cmake_minimum_required(VERSION 3.25)\nproject(cases NONE)\nenable_testing()\n%s\n' "$lines" \
        >"$project/CMakeLists.txt"
    cmake -S "$project" -B "$project/build" >/dev/null
    (cd "$project/build" && ctest --output-junit "$PWD/Testing/Temporary/LastTest.junit.xml" >/dev/null 2>&1) || true
    output=$(env -u QUORVEL_REQUIRE_CAPABILITIES "$source_root/tests/check_skips.sh" "$project/build" 2>&1) || status=$?
    if [ "$status" -ne "$expected" ] || ! grep -qF -- "$text" <<<"$output"; then
        printf 'case %s: exit %s (expected %s), wanted "%s" in:\n%s\n' "$name" "$status" "$expected" "$text" "$output"
        failures=$((failures + 1))
    fi
}
say() { printf 'add_test(NAME %s COMMAND printf "%%s\\\\n" %s)\n' "$1" "$2"; }

run_case granted_skip 0 "" "$(say passes '"[ RUN      ] S.Runs" "[       OK ] S.Runs (0 ms)"')
$(say skips "\"[ SKIPPED  ] ${missing}no root\"")
set_tests_properties(skips PROPERTIES SKIP_REGULAR_EXPRESSION SKIPPED)"
run_case disabled_by_ctest 1 "S.Off: disabled, ctest did not run it" "$(say passes '"[ RUN      ] S.Runs" "[       OK ] S.Runs (0 ms)"')
$(say S.Off '"never runs"')
set_tests_properties(S.Off PROPERTIES DISABLED TRUE)"
run_case disabled_in_program 1 "program: S.DISABLED_Off" "$(say program '"[ RUN      ] S.Runs" "[       OK ] S.Runs (0 ms)" "[ DISABLED ] S.DISABLED_Off" "" "  YOU HAVE 1 DISABLED TEST" ""')"
run_case disabled_suite_in_program 1 "program: YOU HAVE 2 DISABLED TESTS" "$(say program '"[ RUN      ] S.Runs" "[       OK ] S.Runs (0 ms)" "" "  YOU HAVE 2 DISABLED TESTS" ""')"
run_case blacklisted 1 "tst_x: tst_x::f() Compared values are not the same (blacklisted)" "$(say tst_x '"PASS   : tst_x::initTestCase()" "BFAIL  : tst_x::f() Compared values are not the same"')"
run_case expected_failure 1 "tst_x: tst_x::f() Compared values are not the same (an expected failure)" "$(say tst_x '"PASS   : tst_x::initTestCase()" "XFAIL  : tst_x::f() Compared values are not the same" "PASS   : tst_x::f()"')"
run_case will_fail 1 "inverted: WILL_FAIL, a failure passes it" "$(say passes '"[ RUN      ] S.Runs" "[       OK ] S.Runs (0 ms)"')
add_test(NAME inverted COMMAND false)
set_tests_properties(inverted PROPERTIES WILL_FAIL TRUE)"
run_case pass_expression 1 "crashes: PASS_REGULAR_EXPRESSION, its exit status counts for nothing" "add_test(NAME crashes COMMAND sh -c \"echo '[       OK ] S.Runs (0 ms)'; kill -SEGV \\$\\$\")
set_tests_properties(crashes PROPERTIES PASS_REGULAR_EXPRESSION OK)"
run_case plain_skip 1 "S.Skips: (no reason given)" "$(say plain '"[ RUN      ] S.Skips" "x_test.cpp:3: Skipped" "" "[  SKIPPED ] S.Skips (0 ms)"')"

[ "$failures" -eq 0 ] || exit 1
echo "disabled cases, expected failures and plain skips fail the check, a granted skip passes"
