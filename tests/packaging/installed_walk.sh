#!/usr/bin/env bash
# The program's package installed with dpkg as on a user's machine, but in a mount namespace of its
# own: /usr, /etc and /var are overlays there, so the machine's files and dpkg database stay as they
# were (checked after the run). In it a member of the group quorvel and a user outside it are made,
# and, each in a network namespace of its own:
#   - the package's files: the capture helper quorvel-helper:quorvel 4750 through
#     dpkg-statoverride, and the only one of its files with capabilities;
#   - the member's own UDP flow shaped by the installed helper, started as the installed program
#     starts it by a process of that user that holds no capability: the bytes in the tc class the
#     helper made, read with tc, and nothing left behind once that process ends or is killed;
#   - the installed program started by the user outside the group tells them why it cannot capture
#     and what to do;
#   - the main-job walk (tests/devrun/devrun_test.sh) on the installed program, run as the member;
#   - apt-get purge while a member's helper shapes: the helper's work undone, nothing left.
# Usage: installed_walk.sh DEB_DIR BUILD_DIR ARTIFACTS_DIR [WIDTHxHEIGHT]
# DEB_DIR holds the program's package quorvel_*.deb; the stand-ins and the shaping probe come from
# BUILD_DIR.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source_root=$(cd "$here/../.." && pwd)
# shellcheck disable=SC2034 # read by capability_rule.sh
quorvel_source_root=$source_root
. "$source_root/testing/capability_rule.sh"
helper=/usr/libexec/quorvel/quorvel-capture-helper
started=$(date +%s)
step() { printf '== %s (at %d s)\n' "$*" $(($(date +%s) - started)); }
fail() { echo "installed_walk.sh: $*" >&2; exit 1; }

# What of the machine the install would change if it leaked out of its namespace.
machine_state() {
    sha256sum /var/lib/dpkg/status /etc/passwd /etc/group /etc/shadow /etc/gshadow 2>/dev/null
    ls -l /usr/bin/Quorvel "$helper" /var/lib/dpkg/statoverride 2>&1 | sed 's/^/  /'
    cat /var/lib/dpkg/statoverride 2>/dev/null || true
}

# The overlays go before their layers, then the run's folder.
leave_installed() {
    umount /var /etc /usr "$1/layers" /run/quorvel-helper 2>/dev/null || true
    [ -z "${made_records_folder:-}" ] || rmdir /run/quorvel-helper 2>/dev/null || true
    rm -rf "$1"
}

# Inside the mount namespace: the install, the users and the checks.
inside() {
    local deb=$1 build=$2 artifacts=$3 screen=$4 layers folder
    # Global: the exit trap removes it.
    work=$(mktemp -d /tmp/quorvel-installed.XXXXXX)
    chmod 711 "$work"
    trap 'leave_installed "$work"' EXIT
    # The overlays' changes live in memory, which holds file capabilities and the overlay's own
    # attributes.
    layers="$work/layers"
    mkdir -p "$layers"
    mount -t tmpfs -o mode=700 quorvel-installed "$layers"
    # The helper's folder of records lives in /run, which is no overlay: a memory of this
    # namespace's own stands in its place.
    [ -d /run/quorvel-helper ] || { mkdir /run/quorvel-helper && made_records_folder=1; }
    mount -t tmpfs -o mode=700 quorvel-records /run/quorvel-helper
    for folder in usr etc var; do
        mkdir -p "$layers/$folder/upper" "$layers/$folder/work"
        mount -t overlay "quorvel-$folder" \
            -o "lowerdir=/$folder,upperdir=$layers/$folder/upper,workdir=$layers/$folder/work" "/$folder"
    done

    step "dpkg -i $(basename "$deb")"
    DEBIAN_FRONTEND=noninteractive dpkg -i "$deb" >"$work/dpkg.txt" 2>&1 ||
        { cat "$work/dpkg.txt"; fail "dpkg could not install $(basename "$deb")"; }
    dpkg-query -W -f='${Status}\n' quorvel | grep -qx 'install ok installed' ||
        fail "the package is not installed: $(dpkg-query -W -f='${Status}' quorvel)"

    step "The installed files"
    [ "$(stat -c '%U:%G %a' "$helper")" = "quorvel-helper:quorvel 4750" ] ||
        fail "the capture helper is $(stat -c '%U:%G %a' "$helper"), not quorvel-helper:quorvel 4750"
    dpkg-statoverride --list "$helper" | grep -Eqx "quorvel-helper quorvel 4750 $helper" ||
        fail "no statoverride gives $helper to its system user and the group quorvel"
    [ "$(stat -c '%U %a' /run/quorvel-helper)" = "quorvel-helper 700" ] ||
        fail "the helper's folder of records is $(stat -c '%U %a' /run/quorvel-helper 2>&1)"
    local capable
    capable=$(dpkg -L quorvel | while read -r file; do [ ! -f "$file" ] || getcap "$file"; done)
    echo "files with capabilities: $capable"
    [ "$capable" = "$helper cap_net_admin,cap_net_raw=ep" ] ||
        fail "the capture helper is not the package's one file with the capture's capabilities: ${capable:-none has any}"

    # Users of this namespace's /etc alone, each with a home of their own.
    useradd --create-home --home-dir "$work/member" --groups quorvel --shell /bin/sh quorvel-member
    useradd --create-home --home-dir "$work/outsider" --shell /bin/sh quorvel-outsider
    id quorvel-member quorvel-outsider

    step "The member's own flow shaped by the installed helper"
    shaped_flow "$build" "$work"

    step "The installed program started by a user outside the group quorvel"
    refusal_outside_group "$build" "$work" "$artifacts"

    step "The main-job walk on the installed program as a member of the group quorvel"
    QUORVEL_RUN_PROGRAM=/usr/bin/Quorvel QUORVEL_RUN_AS=quorvel-member \
        "$source_root/tests/devrun/devrun_test.sh" "$screen" "$build" "$artifacts/installed"

    step "apt-get purge while a member's helper shapes"
    purge_leaves_nothing "$build" "$work"
}

# The member's probe shapes its flow in a network namespace of its own; tc reads the class.
shaped_flow() {
    local build=$1 work=$2
    unshare --net "$0" --shaped-flow "$build" "$work"
}
# The member's network: qvs0 to a neighbour, 10.78.0.9.
member_network() {
    ip link set lo up
    ip link add qvs0 type veth peer name qvs1
    ip link set qvs0 up
    ip link set qvs1 up
    ip address add 10.78.0.1/24 dev qvs0
    ip neigh add 10.78.0.9 lladdr 02:00:00:00:00:09 dev qvs0 nud permanent
}
# What the helper may make on the member's network.
made_on_network() { tc qdisc show; ip -o link show | cut -d: -f2; }
# The member's probe, started as a process of that user that holds no capability, shaping its
# flow through the installed helper until its standard input (descriptor 7 here) ends; sets
# probe_pid once it says it is ready.
start_probe() {
    local build=$1 work=$2 name=$3 rate=$4 datagrams=$5 size=$6
    mkfifo "$work/$name-in"
    setpriv --reuid=quorvel-member --regid="$(id -g quorvel-member)" --init-groups --inh-caps=-all \
        "$build/testing/quorvel-shaped-flow" --helper "$helper" --device qvs0 --from 10.78.0.1 --to 10.78.0.9 \
        --rate "$rate" --datagrams "$datagrams" --size "$size" <"$work/$name-in" >"$work/$name.txt" 2>&1 &
    probe_pid=$!
    exec 7>"$work/$name-in"
    for _ in $(seq 600); do grep -q '^ready$' "$work/$name.txt" && break; kill -0 "$probe_pid" 2>/dev/null || break; sleep 0.1; done
    grep -q '^ready$' "$work/$name.txt" || { cat "$work/$name.txt"; fail "the member's flow was not shaped"; }
    cat "$work/$name.txt"
}
# Waits a while for the member's network to carry only what it carried before the helper.
expect_left_as() {
    local before=$1 what=$2 after
    for _ in $(seq 100); do
        after=$(made_on_network)
        [ "$after" = "$before" ] && return 0
        sleep 0.1
    done
    diff <(echo "$before") <(echo "$after") || true
    fail "the helper left qdiscs or devices behind $what"
}
shaped_flow_in_network() {
    local build=$1 work=$2 rate=125000 datagrams=20 size=1000 probe_pid class bytes
    member_network
    local before
    before=$(made_on_network)
    start_probe "$build" "$work" probe "$rate" "$datagrams" "$size"
    [ "$(sed -n 's/^CapEff:[[:space:]]*//p' "/proc/$probe_pid/status")" = 0000000000000000 ] ||
        fail "the member's process holds capabilities"
    # The class of the asked rate (125000 bytes/s is 1Mbit): every datagram passes it, and the
    # rate held some of them back (its overlimits). At 1Mbit the last leaves a fifth of a second
    # after the first.
    local overlimits=0
    for _ in $(seq 600); do
        class=$(tc -s class show dev qvs0 | tr '\n' ' ' | sed 's/class /\nclass /g' | grep -E 'rate 1Mbit' | head -1)
        bytes=$(echo "$class" | sed -n 's/.* Sent \([0-9]*\) bytes.*/\1/p')
        overlimits=$(echo "$class" | sed -n 's/.* overlimits \([0-9]*\) .*/\1/p')
        [ "${bytes:-0}" -lt $((datagrams * size)) ] || break
        sleep 0.1
    done
    echo "$class"
    [ -n "$class" ] || { tc -s class show dev qvs0; fail "no class of 1Mbit on qvs0"; }
    [ "${bytes:-0}" -ge $((datagrams * size)) ] ||
        fail "the 1Mbit class passed ${bytes:-no} bytes, fewer than the $((datagrams * size)) the member sent"
    [ "${overlimits:-0}" -gt 0 ] || fail "the 1Mbit class held nothing back: the member's flow was not limited"
    echo "the member's flow: $bytes bytes through the 1Mbit class, $overlimits times held back by its rate"
    exec 7>&-
    wait "$probe_pid" || fail "the member's probe ended with status $?"
    expect_left_as "$before" "once the member's probe ended"

    # The same with the member's program killed while it shapes: the helper, out of the member's
    # reach, sees its socket close and undoes what it made.
    start_probe "$build" "$work" killed-probe "$rate" 1 "$size"
    kill -KILL "$probe_pid"
    wait "$probe_pid" 2>/dev/null || true
    exec 7>&-
    expect_left_as "$before" "once the member's probe was killed"
}

# The member's probe shapes its flow while the package is purged beside it: the purge stops its
# helper, which undoes what it made. Says "ready" in WORK/purge-ready, then waits for
# WORK/purged.
shaped_while_purged() {
    local build=$1 work=$2
    unshare --net "$0" --shaped-while-purged "$build" "$work"
}
shaped_while_purged_in_network() {
    local build=$1 work=$2 probe_pid before
    member_network
    before=$(made_on_network)
    start_probe "$build" "$work" purged-probe 125000 1 1000
    [ "$(made_on_network)" != "$before" ] || fail "the member's shaping made nothing to undo"
    touch "$work/purge-ready"
    for _ in $(seq 1200); do [ -e "$work/purged" ] && break; sleep 0.1; done
    [ -e "$work/purged" ] || fail "the package was not purged"
    expect_left_as "$before" "once the package was purged"
    exec 7>&-
    wait "$probe_pid" 2>/dev/null || true
}

# apt-get purge while a member's helper shapes in a network namespace of its own: the helper is
# stopped and has undone its work, and nothing of the package is left: no file, no record, no
# override of the helper's owner and mode.
purge_leaves_nothing() {
    local build=$1 work=$2 beside status=0
    shaped_while_purged "$build" "$work" &
    beside=$!
    for _ in $(seq 600); do [ -e "$work/purge-ready" ] && break; kill -0 "$beside" 2>/dev/null || break; sleep 0.1; done
    [ -e "$work/purge-ready" ] || { wait "$beside" || true; fail "the member's shaping did not start"; }
    DEBIAN_FRONTEND=noninteractive apt-get purge -y quorvel >"$work/purge.txt" 2>&1 ||
        { cat "$work/purge.txt"; touch "$work/purged"; fail "apt-get could not purge quorvel"; }
    touch "$work/purged"
    wait "$beside" || status=$?
    [ "$status" = 0 ] || fail "the member's network was not left as it was (status $status)"
    [ -z "$(dpkg-query -W -f='${Status}' quorvel 2>/dev/null | grep -v '^unknown ok not-installed$' || true)" ] ||
        fail "quorvel is still known to dpkg: $(dpkg-query -W -f='${Status}' quorvel)"
    [ ! -e "$helper" ] && [ ! -e /usr/bin/Quorvel ] || fail "the purge left the program's files"
    [ -z "$(dpkg-statoverride --list "$helper")" ] || fail "the purge left the helper's owner and mode"
    [ -z "$(ls -A /run/quorvel-helper 2>/dev/null)" ] ||
        fail "the purge left records: $(ls -A /run/quorvel-helper)"
    local running
    running=$(for process in /proc/[0-9]*; do
        [ "$(readlink "$process/exe" 2>/dev/null)" != "$helper" ] || echo "${process#/proc/}"
    done)
    [ -z "$running" ] || fail "capture helpers still run after the purge: $running"
}

# The user outside the group starts the installed program to its login form; its log names the
# group and the command that makes them a member.
refusal_outside_group() {
    local build=$1 work=$2 artifacts=$3
    local home="$work/outsider" run="$work/outsider-run"
    mkdir -p "$home/config/Quorvel" "$home/runtime" "$run" "$work/service"
    sqlite3 "$home/config/Quorvel/storage.db" \
        "CREATE TABLE state__integer (name TEXT, value INTEGER);
         INSERT INTO state__integer (name, value) VALUES ('general_onboarding_state', 2);"
    chmod 700 "$home/runtime" "$home/config/Quorvel"
    chown -R quorvel-outsider: "$home" "$run"
    cat >"$work/as-outsider" <<EOF
#!/bin/sh
exec setpriv --reuid=quorvel-outsider --regid=$(id -g quorvel-outsider) --init-groups --inh-caps=-all /usr/bin/Quorvel "\$@"
EOF
    chmod 755 "$work/as-outsider"
    . "$source_root/testing/start_xvfb.sh"
    start_xvfb 1600x1000 -noreset || fail "no virtual screen"
    local status=0
    HOME_DIR=$home RUN_DIR=$run SCREENSHOT_ITEM=textFieldEmail OFFER_VERSION="" OFFER_PACKAGE="" \
        unshare --net --mount --propagation private "$here/run_unpacked.sh" "$work" \
        "$build/testing/quorvel-service" "$work/as-outsider" "$run/login-form.png" \
        "$source_root" $(case "$build" in "$source_root"/*) ;; *) echo "$build" ;; esac) || status=$?
    kill "$xvfb_pid" 2>/dev/null || true
    cp "$run/login-form.png" "$artifacts/installed-outsider-login-form.png" 2>/dev/null || true
    cp "$run/client.log" "$artifacts/installed-outsider-client.log" 2>/dev/null || true
    [ "$status" = 0 ] || { tail -20 "$run/client.log" 2>/dev/null || true; fail "the outsider's program did not show the login form (status $status)"; }
    grep -F 'sudo usermod -aG quorvel quorvel-outsider", then log in again' "$run/client.log" ||
        { tail -20 "$run/client.log"; fail "the outsider's program did not say how to join the group quorvel"; }
}

case "${1:-}" in
--inside) shift; inside "$@"; exit 0 ;;
--shaped-flow) shift; shaped_flow_in_network "$@"; exit 0 ;;
--shaped-while-purged) shift; shaped_while_purged_in_network "$@"; exit 0 ;;
esac

deb_dir=$(cd "$1" && pwd)
build=$(cd "$2" && pwd)
artifacts=$3
screen=${4:-1600x1000}
mkdir -p "$artifacts"
set -- "$deb_dir"/quorvel_*.deb
[ $# -eq 1 ] && [ -f "$1" ] || { ls -l "$deb_dir"; fail "not one program package in $deb_dir"; }
deb=$1
if ! unshare --mount --net true 2>/dev/null || ! command -v setpriv >/dev/null; then
    skip_without_capability "installing the package in a namespace needs root, mount and network namespaces and setpriv"
fi
machine_before=$(machine_state)
status=0
unshare --mount --propagation private "$0" --inside "$deb" "$build" "$(realpath -m "$artifacts")" "$screen" || status=$?
[ "$machine_before" = "$(machine_state)" ] ||
    { diff <(echo "$machine_before") <(machine_state) || true; fail "the install changed the machine outside its namespace"; }
[ "$status" = 0 ] || fail "the installed package failed its walk (status $status)"
echo "installed package walked in $(($(date +%s) - started)) s"
