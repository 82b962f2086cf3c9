#!/usr/bin/env bash
# The man page as the package installs it: formatted by man without a warning, with the one-line
# summary that apropos shows (lexgrog), dated, at the version the program itself prints, and with
# the sections a user looks for. lintian's own man page checks run over the packages in
# packaging.debian_packages.
#   check_man_page.sh PAGE.gz PROGRAM
set -euo pipefail

page=${1:?man page}
program=${2:?program}
failed=0
fail() {
    echo "FAIL: $*" >&2
    failed=1
}

# As lintian formats it: every groff warning, in a width of 80 columns.
warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null) ||
    fail "man could not format $page: $warnings"
[ -z "$warnings" ] || fail "man warns about $page:"$'\n'"$warnings"

summary=$(lexgrog "$page" 2>&1) || fail "lexgrog finds no summary in $page: $summary"
[[ $summary == *'"Quorvel - '* ]] || fail "the page's summary is not Quorvel's: $summary"

text=$(zcat -f -- "$page")
header=$(grep -m1 '^\.TH ' <<<"$text")
# A sanitizer build's program ends by exit() from within start-up here: without the leak check, as
# the package check runs it.
version=$(ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "$program" --version |
    sed -n 's/^Quorvel v\([0-9.]*\).*/\1/p') || true
[ -n "$version" ] || fail "$program --version prints no version"
[[ $header =~ ^\.TH\ QUORVEL\ 1\ \"[0-9]{4}-[0-9]{2}-[0-9]{2}\"\ \"Quorvel\ ${version//./\\.}\"\  ]] ||
    fail "the page's header carries no date or not the program's version $version: $header"

for section in NAME SYNOPSIS DESCRIPTION INSTALLATION OPTIONS "DEVELOPER OPTIONS" ENVIRONMENT FILES "SEE ALSO"; do
    grep -qxF ".SH $section" <<<"$text" || fail "the page has no section $section"
done
# What a new user follows: install the package, join the group, log in again, remove; and what runs
# privileged and how it is started, with systemd and without.
for words in "sudo apt install ./build/packages/quorvel_${version}_amd64.deb" "usermod \\-aG quorvel" \
    "log out and in again" "sudo apt remove quorvel" "sudo apt purge quorvel" \
    "sudo systemctl start quorvel\\-capture\\-helper.socket" \
    "sudo /usr/libexec/quorvel/quorvel\\-capture\\-helper \\-\\-listen /run/quorvel/capture\\-helper.socket"; do
    grep -qF -- "$words" <<<"$text" || fail "the page's installation does not say \"$words\""
done

[ "$failed" -eq 0 ] && echo "man page $page: no warning, summary, header and sections as they should be"
exit "$failed"
