# The installed libraries the tree builds against (Debian 12 packages).

find_package(Threads REQUIRED)
find_package(OpenSSL 3 REQUIRED)
find_package(ZLIB REQUIRED)
find_package(Protobuf REQUIRED)
find_package(fmt 9 REQUIRED)
find_package(Boost 1.81.0 EXACT CONFIG REQUIRED COMPONENTS program_options filesystem chrono system container)

find_path(PROTOZERO_INCLUDE_DIR protozero/pbf_reader.hpp REQUIRED)
add_library(protozero INTERFACE)
target_include_directories(protozero SYSTEM INTERFACE "${PROTOZERO_INCLUDE_DIR}")

# Asio and Beast are header-only; these definitions keep every translation unit agreeing on them.
add_library(quorvel_boost INTERFACE)
target_link_libraries(quorvel_boost INTERFACE Boost::headers Boost::container Threads::Threads)
target_compile_definitions(quorvel_boost INTERFACE
    BOOST_ASIO_NO_DEPRECATED
    BOOST_BEAST_USE_STD_STRING_VIEW)

if(QUORVEL_BUILD_TESTS)
    find_package(GTest REQUIRED)
endif()
if(QUORVEL_BUILD_BENCH)
    find_package(benchmark REQUIRED)
endif()
if(QUORVEL_BUILD_CLIENT)
    find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets Network NetworkAuth Sql Qml Quick QuickControls2 Test QuickTest DBus Charts)
    qt_standard_project_setup()
endif()
