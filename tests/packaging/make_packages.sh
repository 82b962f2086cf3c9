# shellcheck shell=sh
# How the tests make the program's Debian package from a build: sourced, then
#   make_program_package BUILD_DIR OUT_DIR
# leaves quorvel_VERSION_ARCH.deb in OUT_DIR (its log in OUT_DIR/cpack.log). gzip: a quarter of
# the time of xz on a sanitizer build's large binaries, and the same contents.
make_program_package() {
    cpack --config "$1/CPackConfig.cmake" -B "$2" -D CPACK_DEBIAN_COMPRESSION_TYPE=gzip \
        -D CPACK_COMPONENTS_ALL=program >"$2/cpack.log" 2>&1 || { cat "$2/cpack.log" >&2; return 1; }
    rm -rf "$2/_CPack_Packages"
}
