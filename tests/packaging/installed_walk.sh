#!/usr/bin/env bash
# The program's package installed with dpkg as on a user's machine, but in a mount namespace of its
# own: /usr, /etc and /var are overlays there, and /run/quorvel and /run/quorvel-helper memories of
# its own, so the machine's files and dpkg database stay as they were (checked after the run). No
# systemd runs here: the capture helper's service is started by hand, as root starts it where no
# systemd runs (the package's units are checked with systemd-analyze). In it a member of the group
# quorvel and a user outside it are made, and, each in a network namespace of its own:
#   - the package's files, installed where an earlier version left its set-user-id statoverride:
#     the units of the helper's service, its socket's unit enabled, its system user, and no file
#     set-user-id, set-group-id or with capabilities;
#   - the member's own UDP flow shaped by the installed service, started by hand in that namespace,
#     asked by a process of that user that holds no capability: the bytes in the tc class the
#     service made, read with tc, and nothing left behind once that process ends or is killed;
#   - the installed program started by the user outside the group tells them why it cannot capture
#     and what to do;
#   - the main-job walk (tests/devrun/devrun_test.sh) on the installed program, run as the member;
#   - apt-get purge while a member's flow is shaped by the service started by hand: the service
#     stopped, its work undone, and no unit, socket, user or record left.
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
    ls -l /usr/bin/Quorvel "$helper" /var/lib/dpkg/statoverride /run/quorvel 2>&1 | sed 's/^/  /'
    cat /var/lib/dpkg/statoverride 2>/dev/null || true
}

# The overlays go before their layers, then the run's folder.
leave_installed() {
    umount /var /etc /usr "$1/layers" 2>/dev/null || true
    # Detached at once, even while a service that a failed walk stopped still ends in them: the
    # folders made for them then go too.
    umount --lazy /run/quorvel-helper /run/quorvel 2>/dev/null || true
    [ -z "${made_records_folder:-}" ] || rmdir /run/quorvel-helper 2>/dev/null || true
    [ -z "${made_socket_folder:-}" ] || rmdir /run/quorvel 2>/dev/null || true
    rm -rf "$1"
}

# A system id that no user, group or process of the machine has (adduser gives the user's own
# group the same).
unused_system_uid() {
    local running uid
    running=$(awk '/^Uid:/ { print $2; print $3; print $4; print $5 }' /proc/[0-9]*/status 2>/dev/null | sort -u)
    for uid in $(seq 999 -1 100); do
        if ! getent passwd "$uid" >/dev/null && ! getent group "$uid" >/dev/null && ! echo "$running" | grep -qx "$uid"; then
            echo "$uid"
            return 0
        fi
    done
    return 1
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
    # The service's folder of records and its socket's folder live in /run, which is no overlay:
    # memories of this namespace's own stand in their place.
    [ -d /run/quorvel-helper ] || { mkdir /run/quorvel-helper && made_records_folder=1; }
    mount -t tmpfs -o mode=700 quorvel-records /run/quorvel-helper
    [ -d /run/quorvel ] || { mkdir /run/quorvel && made_socket_folder=1; }
    mount -t tmpfs -o mode=755 quorvel-socket /run/quorvel
    for folder in usr etc var; do
        mkdir -p "$layers/$folder/upper" "$layers/$folder/work"
        mount -t overlay "quorvel-$folder" \
            -o "lowerdir=/$folder,upperdir=$layers/$folder/upper,workdir=$layers/$folder/work" "/$folder"
    done

    # As an earlier version, removed but not purged, left the machine: its group, its system user
    # and the set-user-id owner and mode it gave the helper, which dpkg would apply to the new one.
    # Its uid is one that no process of the machine runs as: the purge's userdel refuses to remove
    # a user while a process runs as its uid, and /proc shows it every process of the machine.
    local uid
    uid=$(unused_system_uid) || fail "no system uid is free of processes"
    addgroup --system quorvel >/dev/null
    adduser --system --group --uid "$uid" --no-create-home --home /nonexistent quorvel-helper >"$work/adduser.txt" 2>&1 ||
        { cat "$work/adduser.txt"; fail "the earlier version's system user could not be made"; }
    dpkg-statoverride --add quorvel-helper quorvel 4750 "$helper"

    step "dpkg -i $(basename "$deb")"
    DEBIAN_FRONTEND=noninteractive dpkg -i "$deb" >"$work/dpkg.txt" 2>&1 ||
        { cat "$work/dpkg.txt"; fail "dpkg could not install $(basename "$deb")"; }
    dpkg-query -W -f='${Status}\n' quorvel | grep -qx 'install ok installed' ||
        fail "the package is not installed: $(dpkg-query -W -f='${Status}' quorvel)"

    step "The installed files"
    # The helper is an ordinary program that systemd, or root by hand, starts with its rights.
    [ "$(stat -c '%U:%G %a' "$helper")" = "root:root 755" ] ||
        fail "the capture helper is $(stat -c '%U:%G %a' "$helper"), not root:root 755"
    [ -z "$(dpkg-statoverride --list "$helper")" ] ||
        fail "a statoverride gives the helper an owner and mode: $(dpkg-statoverride --list "$helper")"
    local set_id capable
    set_id=$(dpkg -L quorvel | while read -r file; do [ ! -f "$file" ] || find "$file" -perm /6000; done)
    [ -z "$set_id" ] || fail "installed files set-user-id or set-group-id: $set_id"
    capable=$(dpkg -L quorvel | while read -r file; do [ ! -f "$file" ] || getcap "$file"; done)
    [ -z "$capable" ] || fail "installed files with capabilities: $capable"
    echo "no installed file is set-user-id, set-group-id or has capabilities"
    [ "$(stat -c '%U %a' /run/quorvel-helper)" = "quorvel-helper 700" ] ||
        fail "the service's folder of records is $(stat -c '%U %a' /run/quorvel-helper 2>&1)"
    getent passwd quorvel-helper >/dev/null || fail "no system user quorvel-helper for the service"
    for unit in quorvel-capture-helper.socket quorvel-capture-helper.service; do
        [ -n "$(installed_units "$unit")" ] || fail "no unit $unit installed"
    done
    [ -L /etc/systemd/system/sockets.target.wants/quorvel-capture-helper.socket ] ||
        fail "the service's socket unit is not enabled"
    local said
    said=$(systemd-analyze verify quorvel-capture-helper.socket quorvel-capture-helper.service 2>&1) &&
        [ -z "$said" ] || { echo "$said"; fail "systemd-analyze verify finds fault with the installed units"; }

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

# The capture helper's unit files named $1 wherever systemd would look for them.
installed_units() {
    find /lib/systemd /usr/lib/systemd /etc/systemd -name "$1" 2>/dev/null
}

# The capture helper's service, started by hand in this network namespace as root starts it where
# no systemd runs; sets service_pid once its socket is there. Its words go to WORK/NAME.txt. A
# walk that fails on the way stops it as it ends, so that it holds no namespace.
socket=/run/quorvel/capture-helper.socket
service_pid=""
# Whether a socket of this network namespace listens at $1.
listening_at() { ss -xlH 2>/dev/null | awk -v path="$1" '$2 == "LISTEN" && $5 == path { found = 1 } END { exit !found }'; }
start_service() {
    local work=$1 name=$2
    "$helper" --listen "$socket" </dev/null >"$work/$name.txt" 2>&1 &
    service_pid=$!
    trap '[ -z "$service_pid" ] || kill -TERM "$service_pid" 2>/dev/null || true' EXIT
    # It serves once it listens, which it does once it has undone what an earlier run left: its
    # socket is there before that, and so may be an earlier run's.
    for _ in $(seq 100); do listening_at "$socket" && break; kill -0 "$service_pid" 2>/dev/null || break; sleep 0.1; done
    listening_at "$socket" && kill -0 "$service_pid" 2>/dev/null ||
        { cat "$work/$name.txt"; fail "the capture helper's service did not start: no socket $socket"; }
    [ "$(stat -c '%G %a' "$socket")" = "quorvel 660" ] ||
        fail "the service's socket is $(stat -c '%U:%G %a' "$socket"), not the group quorvel's (660)"
}
# Whether process $1 has ended (a zombie not yet waited for has).
ended() {
    local state
    state=$(sed -n 's/^[0-9]* (.*) \([A-Z]\) .*/\1/p' "/proc/$1/stat" 2>/dev/null)
    [ -z "$state" ] || [ "$state" = Z ]
}
# Stops the service as the prerm and systemd stop it, SIGTERM, and waits for its orderly end.
stop_service() {
    local status=0
    kill -TERM "$service_pid" 2>/dev/null || true
    for _ in $(seq 100); do ended "$service_pid" && break; sleep 0.1; done
    ended "$service_pid" || fail "the capture helper's service did not stop within 10 s of SIGTERM"
    wait "$service_pid" || status=$?
    service_pid=""
    [ "$status" = 0 ] || fail "the capture helper's service ended with status $status on SIGTERM"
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
    ip route add default via 10.78.0.9 dev qvs0 metric 100
}
# What the helper may make or change on the member's network.
made_on_network() { tc qdisc show; ip -o link show | cut -d: -f2; ip route show default; nft list tables; }
# The member's probe, started as a process of that user that holds no capability, shaping its
# flow through the installed helper until its standard input (descriptor 7 here) ends; sets
# probe_pid once it says it is ready. Arguments after the sixth go to the probe.
start_probe() {
    local build=$1 work=$2 name=$3 rate=$4 datagrams=$5 size=$6
    shift 6
    mkfifo "$work/$name-in"
    QUORVEL_CAPTURE_HELPER_SOCKET=$socket setpriv --reuid=quorvel-member --regid="$(id -g quorvel-member)" \
        --init-groups --inh-caps=-all "$build/testing/quorvel-shaped-flow" --helper "$socket" \
        --device qvs0 --from 10.78.0.1 --to 10.78.0.9 --rate "$rate" --datagrams "$datagrams" --size "$size" "$@" <"$work/$name-in" >"$work/$name.txt" 2>&1 &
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
    start_service "$work" service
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

    # The same with the member's program killed while it shapes, captures and has the default
    # route's metric changed: the service, out of the member's reach, sees the connections close
    # and undoes what it made for them.
    start_probe "$build" "$work" killed-probe "$rate" 1 "$size" --capture --metric 7
    local during
    during=$(made_on_network)
    case "$during" in *"metric 7"*"table ip nfqvorl_"*) ;; *)
        echo "$during"; fail "the member's program had not changed the metric and run the capture" ;;
    esac
    kill -KILL "$probe_pid"
    wait "$probe_pid" 2>/dev/null || true
    exec 7>&-
    expect_left_as "$before" "once the member's probe was killed"
    stop_service
    expect_left_as "$before" "once the service stopped"
}

# The member's probe shapes its flow through the service started by hand while the package is
# purged beside it: the purge stops the service, which undoes what it made. Says "ready" in
# WORK/purge-ready, then waits for WORK/purged.
shaped_while_purged() {
    local build=$1 work=$2
    unshare --net "$0" --shaped-while-purged "$build" "$work"
}
shaped_while_purged_in_network() {
    local build=$1 work=$2 probe_pid before
    member_network
    before=$(made_on_network)
    start_service "$work" purged-service
    start_probe "$build" "$work" purged-probe 125000 1 1000
    [ "$(made_on_network)" != "$before" ] || fail "the member's shaping made nothing to undo"
    touch "$work/purge-ready"
    for _ in $(seq 1200); do [ -e "$work/purged" ] && break; sleep 0.1; done
    [ -e "$work/purged" ] || fail "the package was not purged"
    ended "$service_pid" || fail "the purge left the capture helper's service running (process $service_pid)"
    service_pid=""
    expect_left_as "$before" "once the package was purged"
    exec 7>&-
    wait "$probe_pid" 2>/dev/null || true
}

# apt-get purge while the service shapes a member's flow in a network namespace of its own: the
# service is stopped and has undone its work, and nothing of the package is left: no file, unit,
# enabled unit, socket, system user or record.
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
    local units
    units=$(installed_units 'quorvel-capture-helper.*'; find /var/lib/systemd -name 'quorvel-capture-helper.*' 2>/dev/null)
    [ -z "$units" ] || fail "the purge left units or their state: $units"
    [ -z "$(ls -A /run/quorvel 2>/dev/null)" ] || fail "the purge left the service's socket: $(ls -A /run/quorvel)"
    [ -z "$(ls -A /run/quorvel-helper 2>/dev/null)" ] ||
        fail "the purge left records: $(ls -A /run/quorvel-helper)"
    ! getent passwd quorvel-helper >/dev/null || { cat "$work/purge.txt"; fail "the purge left the system user quorvel-helper"; }
    ! getent group quorvel-helper >/dev/null || fail "the purge left the system group quorvel-helper"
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
