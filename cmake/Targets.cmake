include(GoogleTest)

set(empty_source ${PROJECT_BINARY_DIR}/empty.cpp)
file(CONFIGURE OUTPUT ${empty_source} CONTENT "")

# One precompiled header serves all targets of a kind. They hold library headers only, so they are never rebuilt.
set(library_headers
    <algorithm> <array> <chrono> <cmath> <deque> <filesystem> <functional> <map> <memory> <optional> <random> <ranges>
    <set> <span> <string> <unordered_map> <variant> <vector> <fmt/format.h>)
set(message_headers
    <google/protobuf/message.h> <google/protobuf/extension_set.h> <google/protobuf/generated_message_bases.h>
    <google/protobuf/generated_message_reflection.h> <google/protobuf/io/coded_stream.h>
    <google/protobuf/repeated_field.h>)
# The engine and the loaders are optimised in every preset: each test spends most of its time in them.
set(hot_options $<$<CONFIG:Debug>:-O1>)

function(zarno_precompiled_header name)
    add_library(${name} OBJECT ${empty_source})
    target_link_libraries(${name} PRIVATE fmt::fmt)
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()
zarno_precompiled_header(pch-game ${library_headers} ${message_headers})
zarno_precompiled_header(pch-test ${library_headers} ${message_headers} <gtest/gtest.h> <gmock/gmock.h>)
zarno_precompiled_header(pch-hot ${library_headers})
target_link_libraries(pch-test PRIVATE GTest::gmock)
target_compile_options(pch-hot PRIVATE ${hot_options})

# The .cpp files below a folder, less those whose path matches the optional pattern.
function(zarno_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    if(ARGN)
        list(FILTER sources EXCLUDE REGEX ${ARGN})
    endif()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# zarno_library(<name> <folder> [HOT] [EXCEPT <pattern>] [USES <library>...] [PRIVATE <library>...])
function(zarno_library name folder)
    cmake_parse_arguments(arg "HOT" "EXCEPT" "USES;PRIVATE" ${ARGN})
    zarno_sources(sources ${folder} ${arg_EXCEPT})
    add_library(${name} ${zarno_library_type} ${sources})
    set_target_properties(${name} PROPERTIES OPTIMIZE_DEPENDENCIES ON)
    target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATE})
    if(arg_HOT)
        target_compile_options(${name} PRIVATE ${hot_options})
        target_precompile_headers(${name} REUSE_FROM pch-hot)
    else()
        target_precompile_headers(${name} REUSE_FROM pch-game)
    endif()
endfunction()

# zarno_feature(<name> [USES <feature>...] [PRIVATE <library>...]), in src/features/<name>/CMakeLists.txt: the
# feature's library, which stands on the shared widgets and the features it uses. The app links every feature.
function(zarno_feature name)
    cmake_parse_arguments(arg "" "" "USES;PRIVATE" ${ARGN})
    zarno_library(${name} features/${name} USES widgets ${arg_USES} PRIVATE ${arg_PRIVATE})
    set_property(GLOBAL APPEND PROPERTY ZARNO_FEATURES ${name})
endfunction()

# zarno_executable(<name> <folder> <library>...)
function(zarno_executable name folder)
    zarno_sources(sources ${folder})
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARGN})
    target_precompile_headers(${name} REUSE_FROM pch-game)
endfunction()

# zarno_tests(<folder> <library>...): the executable <folder>-tests, each of its cases a CTest test.
function(zarno_tests folder)
    zarno_sources(sources ${folder})
    add_executable(${folder}-tests ${sources})
    target_include_directories(${folder}-tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${folder}-tests PRIVATE ${ARGN} GTest::gmock_main)
    target_precompile_headers(${folder}-tests REUSE_FROM pch-test)
    gtest_discover_tests(${folder}-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()

# zarno_messages(<name>): a library of the classes of the current folder's .proto files.
function(zarno_messages name)
    file(GLOB schemas CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} *.proto)
    set(generated ${PROJECT_BINARY_DIR}/generated)
    file(MAKE_DIRECTORY ${generated})
    add_library(${name} ${zarno_library_type} ${empty_source})
    foreach(schema IN LISTS schemas)
        cmake_path(REMOVE_EXTENSION schema OUTPUT_VARIABLE stem)
        add_custom_command(
            OUTPUT ${generated}/${stem}.pb.cc ${generated}/${stem}.pb.h
            COMMAND protobuf::protoc -I. --cpp_out=${generated} ${schema}
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
            DEPENDS ${PROJECT_SOURCE_DIR}/${schema})
        target_sources(${name} PRIVATE ${generated}/${stem}.pb.cc)
    endforeach()
    target_include_directories(${name} PUBLIC ${generated})
    target_link_libraries(${name} PUBLIC protobuf::libprotobuf PRIVATE fmt::fmt)
    target_precompile_headers(${name} REUSE_FROM pch-game)
endfunction()
