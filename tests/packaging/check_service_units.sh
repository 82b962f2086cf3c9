#!/bin/sh
# The capture helper's systemd units in an unpacked program package, as systemd itself reads them:
# `systemd-analyze verify` without a word to say (an unknown key is only a warning there, with
# status 0), and the service's exposure by `systemd-analyze security --offline=true` at most 2.0.
# No systemd need run: both read the unit files alone. The units are checked in a small tree of
# their own that holds what they name: the helper, the man pages and the machine's targets and slices.
# Usage: check_service_units.sh UNPACKED_ROOT
set -eu
root=$(cd "$1" && pwd)
highest_exposure=2.0
fail() { echo "check_service_units.sh: $*" >&2; exit 1; }
command -v systemd-analyze >/dev/null || fail "no systemd-analyze (Debian's package systemd)"

units=
for folder in lib/systemd/system usr/lib/systemd/system; do
    [ -f "$root/$folder/quorvel-capture-helper.service" ] && units=$folder
done
[ -n "$units" ] || fail "no quorvel-capture-helper.service in $root/lib/systemd/system or $root/usr/lib/systemd/system"
for unit in quorvel-capture-helper.socket quorvel-capture-helper.service; do
    [ -f "$root/$units/$unit" ] || fail "no $unit beside the service in $root/$units"
done

work=$(mktemp -d /tmp/quorvel-units.XXXXXX)
trap 'rm -rf "$work"' EXIT INT TERM
# What the units name: the helper (linked, not copied: a sanitizer build's is large) and the man pages.
mkdir -p "$work/$units" "$work/usr/libexec/quorvel" "$work/usr/share"
cp "$root/$units"/quorvel-capture-helper.* "$work/$units/"
helper=usr/libexec/quorvel/quorvel-capture-helper
[ -x "$root/$helper" ] || fail "no capture helper /$helper in $root"
ln "$root/$helper" "$work/$helper" 2>/dev/null || cp "$root/$helper" "$work/$helper"
[ ! -d "$root/usr/share/man" ] || cp -R "$root/usr/share/man" "$work/usr/share/"
for system_units in /lib/systemd/system /usr/lib/systemd/system; do
    for unit in "$system_units"/*.target "$system_units"/*.slice; do
        [ -f "$unit" ] && [ ! -e "$work/$units/$(basename "$unit")" ] && cp "$unit" "$work/$units/"
    done
done

# The units' Documentation= is looked up with man, in the package's own pages.
said=$(MANPATH="$work/usr/share/man" systemd-analyze verify --root="$work" \
    "/$units/quorvel-capture-helper.socket" "/$units/quorvel-capture-helper.service" 2>&1) ||
    { echo "$said"; fail "systemd-analyze verify refuses the units"; }
[ -z "$said" ] || { echo "$said"; fail "systemd-analyze verify warns about the units"; }
echo "systemd-analyze verify: the socket and the service as they should be"

report=$(systemd-analyze security --offline=true --root="$work" "/$units/quorvel-capture-helper.service" 2>&1) ||
    { echo "$report"; fail "systemd-analyze security could not rate the service"; }
exposure=$(echo "$report" | sed -n 's/^.*Overall exposure level for [^:]*: \([0-9][0-9.]*\) .*$/\1/p')
[ -n "$exposure" ] || { echo "$report"; fail "systemd-analyze security gave no exposure level"; }
if ! awk -v level="$exposure" -v highest="$highest_exposure" 'BEGIN { exit !(level <= highest) }'; then
    echo "$report"
    fail "the service's exposure is $exposure, above $highest_exposure"
fi
echo "systemd-analyze security: the service's exposure $exposure (at most $highest_exposure)"
