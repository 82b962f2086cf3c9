#!/bin/sh
# Makes the Debian packages of a build with debian/rules (or takes the shipped packages already made,
# QUORVEL_SHIPPED_PACKAGES), checks that the program's package needs no other of ours (its private
# copy of the library is what the unpacked program loads) and what debhelper's tools gave the
# library's package, checks them with lintian, checks that no file of theirs is set-user-id,
# set-group-id or capable and that the capture helper's units pass systemd-analyze
# (check_service_units.sh), starts the program unpacked from its package alone
# to the login form against the service stand-in, lets that program take its package at the next
# version as an update the stand-in offers (kept when signed, removed when one byte differs), and
# runs the consumer test (consumer_test.sh) against the unpacked library and development packages.
# Usage: check_packages.sh BUILD_DIR SERVICE_PROGRAM ARTIFACTS_DIR [CONSUMER_CXX_FLAGS]
# CXX names the consumer's compiler; the flags are those a sanitizer build's library needs.
# QUORVEL_SHIPPED_PACKAGES=DIR checks the packages in DIR, as ./dev package makes them, instead of
# packaging BUILD_DIR, whose stand-ins still serve the program; the consumer then takes no sanitizer
# flags. That two builds give the same packages is tests/packaging/check_reproducible.sh's to say.
set -eu
build=$(cd "$1" && pwd)
service=$2
artifacts=$3
consumer_flags=${4:-}
here=$(cd "$(dirname "$0")" && pwd)
source_root=$(cd "$here/../.." && pwd)
quorvel_source_root=$source_root
. "$source_root/testing/capability_rule.sh"
arch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)

work=$(mktemp -d /tmp/quorvel-packages.XXXXXX)
display_holder=""
cleanup() {
    [ -z "$display_holder" ] || kill "$display_holder" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT INT TERM
started=$(date +%s)
step() { printf '== %s (at %d s)\n' "$*" $(($(date +%s) - started)); }
fail() { echo "check_packages.sh: $*" >&2; exit 1; }

if [ -n "${QUORVEL_SHIPPED_PACKAGES:-}" ]; then
    step "The shipped packages in $QUORVEL_SHIPPED_PACKAGES"
    mkdir -p "$work/packages"
    cp -- "$QUORVEL_SHIPPED_PACKAGES"/*.deb "$work/packages/" || fail "no packages in $QUORVEL_SHIPPED_PACKAGES"
    # Their library is not instrumented.
    consumer_flags=""
else
    step "Packages of $build"
    # gzip at its fastest level: a quarter of the time of xz on a sanitizer build's large binaries
    # at gzip's own level, and half again at this one, with the same contents. The -dbgsym packages
    # are made too, as for shipping: they are what dh_strip leaves of the binaries.
    export QUORVEL_DEB_COMPRESSION=gzip QUORVEL_DEB_COMPRESSION_LEVEL=1
    "$source_root/packaging/packages_of_build.sh" "$build" "$work/packages" || fail "the packages could not be made"
fi
library_package=$(sed -n 's/^Package: \(libquorvel[0-9][0-9]*\)$/\1/p' "$source_root/debian/control")
one_package() {
    set -- "$work/packages/$1"_*_amd64.deb
    if [ $# -ne 1 ] || [ ! -f "$1" ]; then
        ls -l "$work/packages" >&2
        fail "not one package $(basename "$1")"
    fi
    echo "$1"
}
program_deb=$(one_package quorvel)
library_deb=$(one_package "$library_package")
development_deb=$(one_package libquorvel-dev)
version=$(dpkg-deb --field "$program_deb" Version)
library_version=$(dpkg-deb --field "$library_deb" Version)
for deb in "$program_deb" "$library_deb" "$development_deb"; do
    printf '%10d bytes  %s\n' "$(stat -c %s "$deb")" "$(basename "$deb")"
    # dh_strip keeps the debug information of each package's binaries in its -dbgsym package.
    name=$(dpkg-deb --field "$deb" Package)
    [ "$name" = libquorvel-dev ] || [ -f "$work/packages/${name}-dbgsym_$(dpkg-deb --field "$deb" Version)_amd64.deb" ] ||
        fail "no -dbgsym package of $name"
done
depends=$(dpkg-deb --field "$program_deb" Depends)
echo "$depends"
# The program's package carries its own copy of the library, so that it (and an update, which is
# that one file) installs alone; the development package names the library at its version.
if echo "$depends" | tr ',|' '\n' | grep -q '^ *libquorvel'; then
    fail "the program's package depends on a library package of ours"
fi
dpkg-deb --field "$development_deb" Depends | tr ',' '\n' | grep -qx " *${library_package} (= $library_version)" ||
    fail "the development package does not depend on ${library_package} (= $library_version)"
# The library's packages carry the library's own version, the one of its file name, not the program's.
[ "$library_version" != "$version" ] || fail "the library's package has the program's version $version"
dpkg-deb -c "$library_deb" | grep -q "/libquorvel\.so\.$library_version\$" ||
    fail "the library's package of version $library_version holds no libquorvel.so.$library_version"
# The program's package and the library's install side by side: no file of one is in the other.
files_of() { dpkg-deb --fsys-tarfile "$1" | tar -t | grep -v '/$' | sort; }
files_of "$program_deb" >"$work/program.files"
files_of "$library_deb" >"$work/library.files"
shared=$(comm -12 "$work/program.files" "$work/library.files")
[ -z "$shared" ] || fail "the program's and the library's packages both hold $shared"
# dh_makeshlibs: the library's shlibs file at its version and one ldconfig trigger, no hand-written
# ldconfig run; nothing of the kind for the program's private copy.
dpkg-deb -e "$library_deb" "$work/library-control"
grep -qx "libquorvel 0 ${library_package} (>= $library_version)" "$work/library-control/shlibs" ||
    { cat "$work/library-control/shlibs"; fail "the library's shlibs file does not name ${library_package} (>= $library_version)"; }
grep -qx 'activate-noawait ldconfig' "$work/library-control/triggers" || fail "the library's package has no ldconfig trigger"
if grep -qs ldconfig "$work/library-control/postinst" "$work/library-control/postrm"; then
    fail "the library's maintainer scripts run ldconfig besides the trigger"
fi
dpkg-deb -e "$program_deb" "$work/program-control"
[ ! -e "$work/program-control/shlibs" ] && ! grep -qs ldconfig "$work/program-control/triggers" ||
    fail "the program's package offers its private copy of the library to others"

step "lintian"
# Every tag is shown; only errors fail the check.
lintian --fail-on error --tag-display-limit 0 "$program_deb" "$library_deb" "$development_deb" ||
    fail "lintian found errors"

step "The program unpacked into an empty folder"
root="$work/root"
dpkg-deb -x "$program_deb" "$root"
# The desktop entry and the metainfo as the desktops' and software centres' own tools read them.
entry="$root/usr/share/applications/net.quorvel.Quorvel.desktop"
verdict=$(desktop-file-validate "$entry" 2>&1) || { echo "$verdict"; fail "the desktop entry is not valid"; }
# In one menu only.
if echo "$verdict" | grep -q 'more than one main category'; then
    echo "$verdict"
    fail "the desktop entry names more than one main category"
fi
appstreamcli validate --no-net "$root/usr/share/metainfo/net.quorvel.Quorvel.metainfo.xml" ||
    fail "the metainfo is not valid"
program="$root/usr/bin/Quorvel"
[ -x "$program" ] || fail "no program in the package"
# In PATH the program alone; its internal programs lie in /usr/libexec/quorvel.
[ "$(ls "$root/usr/bin")" = Quorvel ] || { ls "$root/usr/bin"; fail "/usr/bin holds more than the program"; }
[ -x "$root/usr/libexec/quorvel/quorvel-alert-script" ] || fail "no alert script runner in /usr/libexec/quorvel"
# The capture's capabilities belong to the helper alone, outside PATH, given to the group quorvel
# when the package is configured; nothing grants the program any.
helper="$root/usr/libexec/quorvel/quorvel-capture-helper"
[ -x "$helper" ] || fail "no capture helper in /usr/libexec/quorvel"
helper_libraries=$(env -i ldd "$helper")
if echo "$helper_libraries" | grep -Eq 'libQt|libGL|libEGL|libX11|libxcb|libgtk|libfontconfig'; then
    echo "$helper_libraries"
    fail "the capture helper links a library of the window, graphics or plugins"
fi
# A library search path of the capable helper would let the loader look where its starter says.
if readelf -d "$helper" | grep -Eq 'R(UN)?PATH'; then
    fail "the capture helper has a library search path"
fi
control="$work/program-control"
# The helper is a system service that systemd (or root, by hand) starts with its capabilities:
# nothing of any package is set-user-id or set-group-id or carries a file capability, and no
# maintainer script grants either.
no_set_id_or_capability() {
    set_id=$(find "$1" -perm /6000 ! -type l)
    [ -z "$set_id" ] || fail "set-user-id or set-group-id in $2: $set_id"
    command -v getcap >/dev/null || fail "no getcap (Debian's package libcap2-bin)"
    capable=$(getcap -r "$1")
    [ -z "$capable" ] || fail "file capabilities in $2: $capable"
}
no_set_id_or_capability "$root" "the program's package"
granting=$(grep -EHn 'setcap|chmod +([ugoa]*\+[rwxt]*s|0?[2-7][0-7]{3})|statoverride +(--update +)?--add' \
    "$control"/*inst "$control"/*rm \
    "$work/library-control"/*inst "$work/library-control"/*rm 2>/dev/null || true)
[ -z "$granting" ] || fail "a maintainer script grants a set-id mode or capabilities: $granting"
grep -q 'addgroup --system quorvel' "$control/postinst" &&
    grep -q 'adduser --system --group --no-create-home --home /nonexistent' "$control/postinst" ||
    fail "the postinst does not make the group quorvel and the service's system user"
# dh_installsystemd's snippets: the socket enabled, both units started at install, stopped before an
# upgrade unpacks and at removal, and forgotten at purge; the unit files as systemd reads them.
units="'quorvel-capture-helper.service' 'quorvel-capture-helper.socket'"
grep -qF "deb-systemd-helper enable 'quorvel-capture-helper.socket'" "$control/postinst" &&
    grep -qF "deb-systemd-invoke start $units" "$control/postinst" &&
    grep -qF "deb-systemd-invoke stop $units" "$control/preinst" &&
    grep -qF "deb-systemd-invoke stop $units" "$control/prerm" &&
    grep -qF "deb-systemd-helper purge 'quorvel-capture-helper.socket'" "$control/postrm" ||
    fail "the maintainer scripts do not enable, start, stop and purge the helper's units"
"$here/check_service_units.sh" "$root" || fail "the capture helper's units do not pass"
# Its records' folder is the service's own, made at boot and at install, and goes with the package.
grep -qx 'd /run/quorvel-helper 0700 quorvel-helper root -' "$root/usr/lib/tmpfiles.d/quorvel.conf" ||
    fail "no tmpfiles.d entry makes the capture helper's folder of records"
grep -Eq '(rm -rf|find) /run/quorvel-helper' "$control/postrm" || fail "the postrm leaves the capture helper's records"
if grep -q 'usr/bin/Quorvel' "$control/postinst"; then
    fail "the postinst names the program"
fi
# Its library search path, if any, lies beside it: no folder of the build machine.
search_path=$(readelf -d "$program" | sed -n 's/.*R\(UN\)\{0,1\}PATH.*\[\(.*\)\]/\2/p')
echo "library search path: ${search_path:-none}"
for entry in $(echo "$search_path" | tr ':' ' '); do
    case "$entry" in '$ORIGIN' | '$ORIGIN/'*) ;; *) fail "the program searches $entry for libraries" ;; esac
done
# The routing library is the package's private copy, found with no help from the environment.
private_library="$root/usr/lib/$arch/quorvel/libquorvel.so.0"
[ -e "$private_library" ] || fail "no private copy of the library in the program's package"
private_library=$(realpath "$private_library")
libraries=$(env -i ldd "$program")
found=$(echo "$libraries" | sed -n 's/^[[:space:]]*libquorvel\.so\.0 => \(.*\) (0x[0-9a-f]*)$/\1/p')
if [ -z "$found" ] || [ "$(realpath "$found")" != "$private_library" ]; then
    echo "$libraries"
    fail "the unpacked program does not load the library of its own package"
fi
for tree in "$source_root" "$build"; do
    if echo "$libraries" | grep -qF "$tree/"; then
        echo "$libraries"
        fail "the unpacked program loads a library of $tree"
    fi
done
echo "routing library: $found"
# The package's version is the one the program reports to the service and its updater compares.
reported=$(env -i PATH=/usr/bin:/bin ASAN_OPTIONS=detect_leaks=0 "$program" --version | head -n 1)
[ "${reported% *}" = "Quorvel v$version" ] ||
    fail "the package is version $version, the program says \"$reported\""
echo "program: $reported"

# The program and the stand-in run in a network namespace of their own (nothing leaves the machine,
# and no capture can touch the host's network), and the program in a mount namespace where the
# source and build trees are hidden under an empty folder (run_unpacked.sh says what it reads).
run_unpacked() {
    unshare --net --mount --propagation private "$here/run_unpacked.sh" "$work" "$service" "$program" "$1" \
        "$source_root" $(case "$build" in "$source_root"/*) ;; *) echo "$build" ;; esac)
}

# A home of a user who has answered the first-run survey: the login form is the first screen.
make_home() {
    mkdir -p "$1/config/Quorvel" "$1/runtime" "$2"
    chmod 700 "$1/runtime" "$1/config/Quorvel"
    sqlite3 "$1/config/Quorvel/storage.db" \
        "CREATE TABLE state__integer (name TEXT, value INTEGER);
         INSERT INTO state__integer (name, value) VALUES ('general_onboarding_state', 2);"
}

no_namespaces="no network and mount namespaces here (root needed): the unpacked program is not started"
if ! unshare --net --mount true 2>/dev/null; then
    # Where capabilities are required the run fails here, before the checks that would still run.
    capabilities_required && skip_without_capability "$no_namespaces"
    echo "check_packages.sh: $no_namespaces"
    program_skipped=yes
else
    program_skipped=no
    # The display of run_on_xvfb.sh ends with its last client: one that waits keeps it for the
    # program's three starts.
    xprop -root -spy >/dev/null 2>&1 &
    display_holder=$!
    mkdir -p "$work/service" "$artifacts"
    make_home "$work/home" "$work/run-login"
    picture="$work/login-form.png"
    export HOME_DIR RUN_DIR SCREENSHOT_ITEM OFFER_VERSION OFFER_PACKAGE TAMPER
    HOME_DIR="$work/home" RUN_DIR="$work/run-login" SCREENSHOT_ITEM=textFieldEmail OFFER_VERSION="" OFFER_PACKAGE=""
    TAMPER=no
    status=0
    run_unpacked "$picture" || status=$?
    [ "$status" -eq 0 ] || fail "the unpacked program did not show the login form (status $status)"
    [ -s "$picture" ] || fail "no picture of the login form"
    cp "$picture" "$artifacts/login-form.png"
    echo "login form: $artifacts/login-form.png"

    # The update is the program's package at the next version: the same files and a control file
    # that names that version, as ./dev run --offer-update makes it.
    next=$(echo "$version" | awk -F. -v OFS=. '{ $NF = $NF + 1; print }')
    step "The program's package at version $next offered as an update to the unpacked program"
    update_deb="$work/quorvel_${next}_amd64.deb"
    "$source_root/packaging/package_at_version.sh" "$program_deb" "$next" "$update_deb"
    # It is served from a copy, which the second run changes after the stand-in has signed it.
    name=$(basename "$update_deb")
    for run in kept tampered; do
        home="$work/home-$run"
        make_home "$home" "$work/run-$run"
        offered="$work/offered-$run/$name"
        mkdir -p "$(dirname "$offered")"
        cp "$update_deb" "$offered"
        HOME_DIR=$home RUN_DIR="$work/run-$run" SCREENSHOT_ITEM=dialogBodyText OFFER_VERSION=$next
        OFFER_PACKAGE=$offered TAMPER=no
        [ "$run" = kept ] || TAMPER=yes
        status=0
        run_unpacked "$work/update-$run.png" || status=$?
        [ "$status" -eq 0 ] || { tail -40 "$work/run-$run/client.log" 2>/dev/null || true; fail "the $run update's dialog did not show (status $status)"; }
        cp "$work/update-$run.png" "$artifacts/update-$run.png"
        echo "update dialog: $artifacts/update-$run.png"
        log="$work/run-$run/client.log"
        kept="$home/config/Quorvel/updates/$name"
        if [ "$run" = kept ]; then
            grep -q "\[AppUpdater\] Version $next downloaded to $kept" "$log" ||
                { tail -40 "$log"; fail "the offered package was not kept as $kept"; }
            cmp "$update_deb" "$kept" || fail "the kept package is not the one offered"
            info=$(dpkg-deb --info "$kept")
            echo "$info" | grep -q "^ Version: $next\$" || { echo "$info"; fail "the kept package is not version $next"; }
            echo "$info" | grep -q "^ Architecture: amd64\$" || { echo "$info"; fail "the kept package is not for amd64"; }
            echo "$info" | grep -q "^ Package: quorvel\$" || { echo "$info"; fail "the kept package is not quorvel's"; }
            grep -q "sudo apt install $kept" "$log" || { tail -40 "$log"; fail "the dialog does not name the command that installs $kept"; }
        else
            [ ! -e "$kept" ] || fail "the package whose signature does not match was kept"
            grep -q "\[AppUpdater\] Not keeping $kept: the signature does not match the publisher's key" "$log" ||
                { tail -40 "$log"; fail "the changed package was not refused for its signature"; }
            grep -q "Update failed - Failed to launch $kept" "$log" ||
                { tail -40 "$log"; fail "the changed package's refusal was not reported"; }
        fi
    done
fi

step "A program built against the unpacked development package, in a session through the stand-ins"
dev_root="$work/dev-root"
dpkg-deb -x "$development_deb" "$dev_root"
dpkg-deb -x "$library_deb" "$dev_root"
no_set_id_or_capability "$dev_root" "the library's packages"
"$here/consumer_test.sh" "$dev_root" "$service" "$(dirname "$service")/quorvel-relay" "$consumer_flags" ||
    fail "the consumer test failed"

if [ "$program_skipped" = yes ]; then
    skip_without_capability "$no_namespaces"
fi
echo "packages checked in $(($(date +%s) - started)) s"
