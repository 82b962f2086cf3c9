#!/bin/sh
# Stands in for nmcli: records its arguments, one line a run, in $FAKE_NMCLI_LOG; hangs when
# they read as $FAKE_NMCLI_HANG and fails when they read as $FAKE_NMCLI_FAIL.
echo "$*" >> "$FAKE_NMCLI_LOG"
if [ "$*" = "${FAKE_NMCLI_HANG:-}" ]; then
    exec sleep 600
fi
if [ "$*" = "${FAKE_NMCLI_FAIL:-}" ]; then
    exit 4
fi
exit 0
