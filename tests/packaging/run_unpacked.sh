#!/bin/sh
# One start of the unpacked program against the service stand-in, inside the network and mount
# namespace check_packages.sh makes for it: loopback only, and each folder HIDDEN... hidden under
# an empty one, so that nothing of the source or build trees can be found.
# Usage: run_unpacked.sh WORK SERVICE PROGRAM PICTURE [HIDDEN...]
# The program runs until the first frame that shows the item SCREENSHOT_ITEM names, saved as
# PICTURE, in the folder RUN_DIR (where its client.log goes) with the home HOME_DIR. With
# OFFER_VERSION the stand-in offers the package file OFFER_PACKAGE as that version, the program
# trusts the stand-in's signing key and checks for updates; with TAMPER=yes one byte of the file
# changes after the stand-in has signed it, as a mirror serving a changed copy would.
set -eu
work=$1
service=$2
program=$3
picture=$4
shift 4

ip link set lo up

offer=""
if [ -n "${OFFER_VERSION:-}" ]; then
    offer="--offer-update $OFFER_VERSION"
fi
# Made before the stand-in starts: its own redirection happens in the background, and a look
# before it would find no file.
: >"$RUN_DIR/service.out"
# shellcheck disable=SC2086 # the options are words
"$service" --data-dir "$work/service" --quiet $offer ${OFFER_PACKAGE:+--update-package "$OFFER_PACKAGE"} \
    >"$RUN_DIR/service.out" 2>&1 &
service_pid=$!
trap 'kill $service_pid 2>/dev/null || true' EXIT
port=""
for _ in $(seq 600); do
    port=$(sed -n 's/.*listening on port \([0-9]*\).*/\1/p' "$RUN_DIR/service.out")
    [ -n "$port" ] && break
    kill -0 "$service_pid" 2>/dev/null || break
    sleep 0.1
done
[ -n "$port" ] || { cat "$RUN_DIR/service.out"; echo "the service stand-in did not start" >&2; exit 1; }

update_option=--skip-update
if [ -n "${OFFER_VERSION:-}" ]; then
    update_option=""
    key=$(cat "$work/service/update-key.pem")
    sqlite3 "$HOME_DIR/config/Quorvel/storage.db" \
        "CREATE TABLE general__text (name TEXT, value TEXT);
         INSERT INTO general__text (name, value) VALUES ('update_publisher_key', '$key');"
    if [ "${TAMPER:-no}" = yes ]; then
        offset=$(($(stat -c %s "$OFFER_PACKAGE") / 2))
        byte=$(od -An -tu1 -j "$offset" -N1 "$OFFER_PACKAGE" | tr -d ' ')
        # shellcheck disable=SC2059 # the format is the byte
        printf "$(printf '\\%03o' $(((byte + 1) % 256)))" |
            dd of="$OFFER_PACKAGE" bs=1 seek="$offset" conv=notrunc status=none
    fi
fi

for hidden in "$@"; do mount -t tmpfs -o ro,size=4k tmpfs "$hidden"; done
address=127.0.0.1:$port
cd "$RUN_DIR"
# shellcheck disable=SC2086 # no option or one
env -i PATH=/usr/bin:/bin HOME="$HOME_DIR" XDG_CONFIG_HOME="$HOME_DIR/config" \
    XDG_RUNTIME_DIR="$HOME_DIR/runtime" DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb \
    ASAN_OPTIONS=detect_leaks=0 QUORVEL_SCREENSHOT="$picture" QUORVEL_SCREENSHOT_ITEM="$SCREENSHOT_ITEM" \
    timeout 300 "$program" $update_option --logging --ws "$address" --ws-ca-file "$work/service/ca.pem" \
    --portalapi "$address" --eventservice "$address"
