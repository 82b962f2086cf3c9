# Compiler launcher, warnings and sanitizers shared by every target of the tree.

find_program(QUORVEL_CCACHE ccache)
if(QUORVEL_CCACHE)
    set(CMAKE_C_COMPILER_LAUNCHER "${QUORVEL_CCACHE}")
    set(CMAKE_CXX_COMPILER_LAUNCHER "${QUORVEL_CCACHE}")
endif()

# lld links the many test programs in about half of the time of the default linker; without it
# the default one is used.
option(QUORVEL_USE_LLD "Link with lld when the compiler can use it" ON)
if(QUORVEL_USE_LLD)
    include(CheckLinkerFlag)
    check_linker_flag(CXX -fuse-ld=lld QUORVEL_HAVE_LLD)
    if(QUORVEL_HAVE_LLD)
        add_link_options(-fuse-ld=lld)
    endif()
endif()

# Nothing of the folders the tree and the build lie in is compiled in (debug information, __FILE__,
# the paths of generated sources), so that two builds of one commit in different folders give the
# same files. The source root reads as ".", the build folder as "build": gcc takes the last map
# that matches and clang the longest, so a build folder inside the tree maps as the build folder
# with both. Debian's own map of the tree (dpkg-buildflags) comes first on the command line.
add_compile_options("-ffile-prefix-map=${CMAKE_SOURCE_DIR}=." "-ffile-prefix-map=${CMAKE_BINARY_DIR}=build")

# Keep debug information small: it dominates link time of the test programs.
string(APPEND CMAKE_CXX_FLAGS_RELWITHDEBINFO " -g1")
string(APPEND CMAKE_CXX_FLAGS_DEBUG " -g1")

add_library(quorvel_warnings INTERFACE)
target_compile_options(quorvel_warnings INTERFACE
    -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Wcast-align -Wno-missing-field-initializers
    $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local>
    # GCC 12 pairs asio's coroutine-frame operator delete with the wrong operator new when
    # sanitizers change inlining, and warns about a mismatch that is not there.
    $<$<CXX_COMPILER_ID:GNU>:-Wno-mismatched-new-delete>)
# On for the presets the test command builds: a warning in our own code fails the build there.
option(QUORVEL_WARNINGS_AS_ERRORS "Treat warnings in the project's own code as errors" OFF)
if(QUORVEL_WARNINGS_AS_ERRORS)
    target_compile_options(quorvel_warnings INTERFACE -Werror)
endif()

# The library, the platform layer, the stand-ins and the client's folder libraries are compiled in
# batches of files: their sources share heavy headers (Asio, Beast, Qt), and every full test run
# compiles them two to four times. Test programs stay single files: the thread-check build compiles
# only some of their files, so the batches would change from build to build.
option(QUORVEL_UNITY_BUILD
    "Compile the library, the platform layer, the stand-ins and the client's folders in batches" ON)
function(quorvel_unity_build target)
    if(QUORVEL_UNITY_BUILD)
        # Thirty-two files a batch: each batch parses Asio, Beast and Qt once and compiles the
        # templates its files share once. Sixteen took a quarter less compile time than eight;
        # thirty-two a tenth less than sixteen for the packages' build (890 processor seconds
        # against 1,000 at -O2 -g, its largest compiler no bigger); sixty-four 3 % less again.
        set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 32)
        # g++ 12 wrongly flags coroutine frames of a batch's later files as using internal types.
        target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
    endif()
endfunction()

if(QUORVEL_SANITIZE)
    add_compile_options(-fsanitize=${QUORVEL_SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=all)
    add_link_options(-fsanitize=${QUORVEL_SANITIZE})
    if(QUORVEL_SANITIZE MATCHES "thread")
        # The code's own marker of a thread-checked build: gcc announces one with
        # __SANITIZE_THREAD__, clang 14 only through __has_feature, which gcc 12 lacks.
        add_compile_definitions(QUORVEL_THREAD_SANITIZER=1)
    endif()
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND QUORVEL_SANITIZE MATCHES "thread")
        # The standard library's fences (used by Asio) are invisible to ThreadSanitizer; GCC says
        # so once per file, which is no finding of ours.
        add_compile_options(-Wno-tsan)
        # At -O1 the instrumentation hides std::optional's engaged flag from GCC's flow analysis,
        # which then reports reads the flag guards; the dev and asan builds keep the check.
        add_compile_options(-Wno-maybe-uninitialized)
    endif()
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND QUORVEL_SANITIZE MATCHES "undefined")
        # clang 14 cannot emit the function-type check into coroutine frames ("Cannot represent
        # a difference across sections"); the other checks stay on.
        add_compile_options(-fno-sanitize=function)
        # The library is a shared object with hidden symbols, so a Boost error category made by a
        # header's inline function has one type identity inside it and another in the program;
        # clang's vptr check compares those identities and reports every such call.
        add_compile_options(-fno-sanitize=vptr)
    endif()
endif()

# The library's objects carry coverage counters when fuzz targets are built, so the fuzzers see
# more than their harness. Only the library: the sanitizer build also builds the fuzzers, and
# counters in the client and its tests would slow every other test for no finding.
function(quorvel_fuzz_coverage target)
    if(QUORVEL_BUILD_FUZZ)
        target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link)
    endif()
endfunction()

# Compiles the given targets as libFuzzer targets; used by fuzz/.
function(quorvel_add_fuzzer name)
    add_executable(${name} ${ARGN})
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
endfunction()
