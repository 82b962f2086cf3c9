# shellcheck shell=sh
# How the tests make the program's Debian package from a build: sourced, then
#   make_program_package BUILD_DIR OUT_DIR
# leaves quorvel_VERSION_ARCH.deb in OUT_DIR, made by debian/rules over the build as it stands
# (packaging/packages_of_build.sh; its log in OUT_DIR/build.log). gzip: a quarter of the time of xz
# on a sanitizer build's large binaries, and the same contents; no -dbgsym packages, which the
# installed program does not need. The caller lies in tests/packaging.
make_program_package() {
    QUORVEL_DEB_COMPRESSION=gzip DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:+$DEB_BUILD_OPTIONS }noautodbgsym" \
        "$(dirname "$0")/../../packaging/packages_of_build.sh" "$1" "$2"
}
