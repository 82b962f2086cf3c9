#!/bin/bash
# Prints what each failed test of a build folder's last ctest run said about its failure: the
# failed checks, sanitizer reports and fatal messages, a few lines each. A long run's log is read
# from its end, and the output of a failed test is far up it, so a run that fails ends with this.
# usage: tests/show_failures.sh <build folder>
set -euo pipefail

testing=${1:?a build folder}/Testing/Temporary
[ -s "$testing/LastTestsFailed.log" ] || exit 0

printf '\nWhat the failed tests said (all of it in %s/LastTest.log):\n' "$testing"
cut -d: -f2- "$testing/LastTestsFailed.log" | awk -v per_test=12 '
    FILENAME == "-" { failed[$0] = 1; next }
    match($0, /^[0-9]+\/[0-9]+ Testing: /) {
        name = substr($0, RLENGTH + 1)
        inside = (name in failed)
        shown = 0
        follow = 0
        if (inside) printf "--- %s\n", name
        next
    }
    !inside { next }
    index($0, "\"" name "\" end time:") == 1 { inside = 0; next }
    /^Test time =|^Test Failed|^Test Passed/ { next }
    {
        wanted = /^FAIL! |: Failure$|ERROR: [A-Za-z]+Sanitizer|WARNING: ThreadSanitizer|^SUMMARY: |runtime error: |^QFATAL|^Received signal|terminate called|\*\*\*Timeout/
        if (wanted) follow = 4
        if ((wanted || follow > 0) && shown < per_test) {
            print "    " substr($0, 1, 300)
            shown++
        }
        if (follow > 0) follow--
    }
' - "$testing/LastTest.log"
