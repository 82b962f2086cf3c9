# The capability rule of testing/capability_rule.h for the shell tests, its texts read from there.
# Set quorvel_source_root to the source tree, then: . "$quorvel_source_root/testing/capability_rule.sh"
# shellcheck shell=sh disable=SC2154 # quorvel_source_root is the caller's

# The text of one of the header's constants: capability_rule_text missing_capability_skip
capability_rule_text() {
    tr '\n' ' ' <"$quorvel_source_root/testing/capability_rule.h" |
        sed -n "s/.* $1 = *\"\\([^\"]*\\)\";.*/\\1/p"
}

# True where a missing capability fails the test (QUORVEL_REQUIRE_CAPABILITIES set, not 0).
capabilities_required() {
    [ -n "${QUORVEL_REQUIRE_CAPABILITIES:-}" ] && [ "$QUORVEL_REQUIRE_CAPABILITIES" != 0 ]
}

# Ends the test because the machine lacks what it needs: a skip (exit 77, the tests' SKIP_RETURN_CODE)
# on a developer's machine, a failure naming what was missing where capabilities are required.
skip_without_capability() {
    if capabilities_required; then
        echo "$(capability_rule_text missing_capability_prefix)$*" >&2
        exit 1
    fi
    echo "[ SKIPPED  ] $(capability_rule_text missing_capability_skip)$*"
    exit 77
}
