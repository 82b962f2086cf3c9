#!/bin/sh
# Makes the Debian packages of a build, checks them with lintian, starts the program unpacked from
# its package to the login form against the service stand-in, and builds a program against the
# unpacked development package with CMake and with pkg-config.
# Usage: check_packages.sh BUILD_DIR SERVICE_PROGRAM ARTIFACTS_DIR [CONSUMER_CXX_FLAGS]
# CXX names the consumer's compiler; the flags are those a sanitizer build's library needs.
set -eu
build=$(cd "$1" && pwd)
service=$2
artifacts=$3
consumer_flags=${4:-}
here=$(cd "$(dirname "$0")" && pwd)
source_root=$(cd "$here/../.." && pwd)
arch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)

work=$(mktemp -d /tmp/quorvel-packages.XXXXXX)
cleanup() { rm -rf "$work"; }
trap cleanup EXIT INT TERM
started=$(date +%s)
step() { printf '== %s (at %d s)\n' "$*" $(($(date +%s) - started)); }
fail() { echo "check_packages.sh: $*" >&2; exit 1; }

step "Packages of $build"
# gzip: a quarter of the time of xz on a sanitizer build's large binaries, and the same contents.
cpack --config "$build/CPackConfig.cmake" -B "$work/packages" -D CPACK_DEBIAN_COMPRESSION_TYPE=gzip \
    >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; fail "cpack failed"; }
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
soversion=${version%%.*}
program_deb="$work/packages/quorvel_${version}_amd64.deb"
library_deb="$work/packages/libquorvel${soversion}_${version}_amd64.deb"
development_deb="$work/packages/libquorvel-dev_${version}_amd64.deb"
for deb in "$program_deb" "$library_deb" "$development_deb"; do
    [ -f "$deb" ] || { ls -l "$work/packages"; fail "no package $(basename "$deb")"; }
    printf '%10d bytes  %s\n' "$(stat -c %s "$deb")" "$(basename "$deb")"
done
dpkg-deb --field "$program_deb" Depends

step "lintian"
# Every tag is shown; only errors fail the check.
lintian --fail-on error --tag-display-limit 0 "$program_deb" "$library_deb" "$development_deb" ||
    fail "lintian found errors"

step "The program unpacked into an empty folder"
root="$work/root"
dpkg-deb -x "$program_deb" "$root"
dpkg-deb -x "$library_deb" "$root"
# The desktop entry and the metainfo as the desktops' and software centres' own tools read them.
desktop-file-validate "$root/usr/share/applications/Quorvel.desktop" || fail "the desktop entry is not valid"
appstreamcli validate --no-net "$root/usr/share/metainfo/net.quorvel.Quorvel.metainfo.xml" ||
    fail "the metainfo is not valid"
program="$root/usr/bin/Quorvel"
[ -x "$program" ] || fail "no program in the package"
# Its library search path, if any, lies beside it: no folder of the build machine.
search_path=$(readelf -d "$program" | sed -n 's/.*R\(UN\)\{0,1\}PATH.*\[\(.*\)\]/\2/p')
echo "library search path: ${search_path:-none}"
for entry in $(echo "$search_path" | tr ':' ' '); do
    case "$entry" in '$ORIGIN' | '$ORIGIN/'*) ;; *) fail "the program searches $entry for libraries" ;; esac
done

# The program and the stand-in run in a network namespace of their own (nothing leaves the machine,
# and no capture can touch the host's network), and the program in a mount namespace where the
# source and build trees are hidden under an empty folder.
if ! unshare --net --mount true 2>/dev/null; then
    echo "check_packages.sh: no network and mount namespaces here (root needed): the unpacked program is not started"
    program_skipped=yes
else
    program_skipped=no
    home="$work/home"
    mkdir -p "$home/config/Quorvel" "$home/runtime" "$work/service"
    chmod 700 "$home/runtime" "$home/config/Quorvel"
    # A user who has answered the first-run survey: the login form is the first screen.
    sqlite3 "$home/config/Quorvel/storage.db" \
        "CREATE TABLE state__integer (name TEXT, value INTEGER);
         INSERT INTO state__integer (name, value) VALUES ('general_onboarding_state', 2);"
    picture="$work/login-form.png"
    status=0
    unshare --net --mount --propagation private sh -eu -c '
        work=$1
        service=$2
        program=$3
        home=$4
        picture=$5
        shift 5
        ip link set lo up
        "$service" --data-dir "$work/service" --quiet >"$work/service.out" 2>&1 &
        service_pid=$!
        trap "kill $service_pid 2>/dev/null || true" EXIT
        port=""
        for _ in $(seq 600); do
            port=$(sed -n "s/.*listening on port \([0-9]*\).*/\1/p" "$work/service.out")
            [ -n "$port" ] && break
            kill -0 "$service_pid" 2>/dev/null || break
            sleep 0.1
        done
        [ -n "$port" ] || { cat "$work/service.out"; echo "the service stand-in did not start" >&2; exit 1; }
        for hidden in "$@"; do mount -t tmpfs -o ro,size=4k tmpfs "$hidden"; done
        address=127.0.0.1:$port
        env -i PATH=/usr/bin:/bin HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/runtime" \
            DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb \
            ASAN_OPTIONS=detect_leaks=0 QUORVEL_SCREENSHOT="$picture" QUORVEL_SCREENSHOT_ITEM=textFieldEmail \
            timeout 300 "$program" --skip-update --ws "$address" --ws-ca-file "$work/service/ca.pem" \
                --portalapi "$address" --eventservice "$address"
    ' check "$work" "$service" "$program" "$home" "$picture" \
        "$source_root" $(case "$build" in "$source_root"/*) ;; *) echo "$build" ;; esac) || status=$?
    [ "$status" -eq 0 ] || fail "the unpacked program did not show the login form (status $status)"
    [ -s "$picture" ] || fail "no picture of the login form"
    mkdir -p "$artifacts"
    cp "$picture" "$artifacts/login-form.png"
    echo "login form: $artifacts/login-form.png"
fi

step "A program built against the unpacked development package"
dev_root="$work/dev-root"
dpkg-deb -x "$development_deb" "$dev_root"
dpkg-deb -x "$library_deb" "$dev_root"
export LD_LIBRARY_PATH="$dev_root/usr/lib/$arch"
cmake -S "$here/consumer" -B "$work/consumer" -G Ninja -DCMAKE_PREFIX_PATH="$dev_root/usr" \
    -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF -DCMAKE_CXX_FLAGS="$consumer_flags" >"$work/consumer.log" 2>&1 ||
    { cat "$work/consumer.log"; fail "find_package(libquorvel) failed"; }
cmake --build "$work/consumer" >>"$work/consumer.log" 2>&1 || { cat "$work/consumer.log"; fail "the CMake consumer did not build"; }
"$work/consumer/consumer"
PKG_CONFIG_LIBDIR="$dev_root/usr/lib/$arch/pkgconfig"
export PKG_CONFIG_LIBDIR
# shellcheck disable=SC2046,SC2086 # the flags are words
"${CXX:-c++}" -std=c++20 $consumer_flags "$here/consumer/main.cpp" $(pkg-config --cflags --libs libquorvel) \
    -o "$work/consumer-pkg-config"
"$work/consumer-pkg-config"

if [ "$program_skipped" = yes ]; then
    exit 77
fi
echo "packages checked in $(($(date +%s) - started)) s"
