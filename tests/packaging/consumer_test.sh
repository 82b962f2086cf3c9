#!/bin/sh
# A program of someone else's against the library's installed development files: every installed
# header compiles on its own with only the declared dependencies, the consumer program builds with
# CMake's find_package and with pkg-config, and each build, in a network namespace of its own with
# the web-API and relay stand-ins, logs in with the stand-in's account, waits for the network map
# and carries a UDP datagram through a bridge pool and the relay.
# Usage: consumer_test.sh DEV_ROOT SERVICE_PROGRAM RELAY_PROGRAM [CONSUMER_CXX_FLAGS]
#        consumer_test.sh --from-build BUILD_DIR SERVICE_PROGRAM RELAY_PROGRAM [CONSUMER_CXX_FLAGS]
# DEV_ROOT holds the library's and the development package's files (unpacked, or `cmake --install`ed
# with the prefix DEV_ROOT/usr); --from-build installs the build's library and development
# components into a folder of its own first. CXX names the consumer's compiler; the flags are
# those a sanitizer build's library needs.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
fail() { echo "consumer_test.sh: $*" >&2; exit 1; }

if [ "${1:-}" = --inside ]; then
    # In the namespace: the stand-ins on its loopback, then each consumer against them.
    work=$2
    service=$3
    relay=$4
    shift 4
    ip link set lo up
    # Made before the stand-ins start: their own redirections happen in the background, and a
    # look before them would find no file.
    : >"$work/service.out"
    : >"$work/relay.out"
    "$service" --data-dir "$work/service" --quiet >"$work/service.out" 2>&1 &
    service_pid=$!
    "$relay" --quiet >"$work/relay.out" 2>&1 &
    relay_pid=$!
    trap 'kill $service_pid $relay_pid 2>/dev/null || true' EXIT
    port=""
    for _ in $(seq 600); do
        port=$(sed -n 's/.*listening on port \([0-9]*\).*/\1/p' "$work/service.out")
        [ -n "$port" ] && grep -q "bridge #1 " "$work/relay.out" && break
        if ! kill -0 "$service_pid" 2>/dev/null || ! kill -0 "$relay_pid" 2>/dev/null; then
            break
        fi
        sleep 0.1
    done
    [ -n "$port" ] || { cat "$work/service.out"; fail "the web-API stand-in did not start"; }
    grep -q "bridge #1 " "$work/relay.out" || { cat "$work/relay.out"; fail "the relay stand-in did not start"; }
    account=$(sed -n 's/.*account \([^,]*\), password \(.*\)$/\1/p' "$work/service.out")
    QUORVEL_CONSUMER_PASSWORD=$(sed -n 's/.*account \([^,]*\), password \(.*\)$/\2/p' "$work/service.out")
    export QUORVEL_CONSUMER_PASSWORD
    if [ -z "$account" ] || [ -z "$QUORVEL_CONSUMER_PASSWORD" ]; then
        cat "$work/service.out"
        fail "the web-API stand-in named no account"
    fi
    for consumer in "$@"; do
        echo "== $consumer"
        "$consumer" 127.0.0.1 "$port" "$work/service/ca.pem" "$account" ||
            fail "$(basename "$consumer") did not carry its datagram through the relay"
    done
    exit 0
fi

from_build=""
if [ "${1:-}" = --from-build ]; then
    from_build=yes
    shift
fi
[ $# -ge 3 ] || { echo "usage: consumer_test.sh [--from-build BUILD_DIR | DEV_ROOT] SERVICE_PROGRAM RELAY_PROGRAM [CONSUMER_CXX_FLAGS]" >&2; exit 2; }
source_dir=$(cd "$1" && pwd)
service=$2
relay=$3
consumer_flags=${4:-}
quorvel_source_root=$(cd "$here/../.." && pwd)
. "$quorvel_source_root/testing/capability_rule.sh"
arch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
cxx=${CXX:-c++}

work=$(mktemp -d /tmp/quorvel-consumer.XXXXXX)
trap 'rm -rf "$work"' EXIT INT TERM

if [ -n "$from_build" ]; then
    dev_root="$work/dev-root"
    for component in library development; do
        cmake --install "$source_dir" --prefix "$dev_root/usr" --component "$component" >"$work/install.log" 2>&1 ||
            { cat "$work/install.log"; fail "cmake --install of the $component component failed"; }
    done
else
    dev_root=$source_dir
fi
libdir="$dev_root/usr/lib/$arch"
[ -f "$libdir/pkgconfig/libquorvel.pc" ] || fail "no development files under $dev_root/usr"

# The library's own pkg-config file and the system's, for the dependencies it names.
PKG_CONFIG_LIBDIR="$libdir/pkgconfig:/usr/lib/$arch/pkgconfig:/usr/share/pkgconfig"
export PKG_CONFIG_LIBDIR
cflags=$(pkg-config --cflags libquorvel) || fail "pkg-config knows no libquorvel"

echo "== Each installed header on its own"
includes="$dev_root/usr/include/quorvel"
( cd "$includes" && find . -name '*.h' | sed 's|^\./||' | sort ) >"$work/headers"
[ -s "$work/headers" ] || fail "no headers under $includes"
# shellcheck disable=SC2016 # expanded by the inner shell
xargs -P 3 -I HEADER sh -c 'printf "#include <%s>\n" "$1" >"$2/$(echo "$1" | tr / _).cpp" &&
    $3 $4 -fsyntax-only -Wall -Wextra -Werror "$2/$(echo "$1" | tr / _).cpp" 2>"$2/$(echo "$1" | tr / _).err" ||
    { cat "$2/$(echo "$1" | tr / _).err" >&2; echo "$1 does not compile on its own" >&2; exit 255; }' \
    _ HEADER "$work" "$cxx" "$cflags" <"$work/headers" || fail "an installed header is not self-contained"
echo "$(wc -l <"$work/headers") headers compile on their own"

echo "== The consumer, with find_package(libquorvel)"
cmake -S "$here/consumer" -B "$work/cmake" -G Ninja -DCMAKE_PREFIX_PATH="$dev_root/usr" \
    -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_CXX_FLAGS="$consumer_flags" \
    >"$work/cmake.log" 2>&1 || { cat "$work/cmake.log"; fail "find_package(libquorvel) failed"; }
cmake --build "$work/cmake" >>"$work/cmake.log" 2>&1 || { cat "$work/cmake.log"; fail "the CMake consumer did not build"; }

echo "== The consumer, with pkg-config"
# shellcheck disable=SC2046,SC2086 # the flags are words
"$cxx" $consumer_flags $cflags "$here/consumer/main.cpp" $(pkg-config --libs libquorvel) -o "$work/pkg-config-consumer" ||
    fail "the pkg-config consumer did not build"

# Both load the library under test and no other.
for consumer in "$work/cmake/consumer" "$work/pkg-config-consumer"; do
    loaded=$(LD_LIBRARY_PATH="$libdir" ldd "$consumer" | sed -n 's/.*libquorvel\.so\.0 => \([^ ]*\).*/\1/p')
    [ "$(readlink -f "$loaded")" = "$(readlink -f "$libdir/libquorvel.so.0")" ] ||
        fail "$consumer loads libquorvel.so.0 from '$loaded', not from $libdir"
done
export LD_LIBRARY_PATH="$libdir"

if ! unshare --net true 2>/dev/null; then
    skip_without_capability "no network namespace of our own (unshare --net)"
fi
echo "== A session through the stand-ins, in a network namespace of its own"
unshare --net "$here/consumer_test.sh" --inside "$work" "$service" "$relay" \
    "$work/cmake/consumer" "$work/pkg-config-consumer"
echo "consumer test passed"
