# One precompiled header of library headers serves every target. Our own headers stay out of it, so that changing one
# rebuilds only the files that include it.
add_library(velmora_precompiled OBJECT cmake/Precompiled.cpp)
target_link_libraries(velmora_precompiled PRIVATE fmt::fmt)
target_precompile_headers(velmora_precompiled PRIVATE
    <algorithm> <any> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory>
    <optional> <ranges> <set> <span> <string> <string_view> <unordered_map> <unordered_set> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <nlohmann/json_fwd.hpp>)

# velmora_sources(VARIABLE FOLDER...): every .cpp file below the folders.
function(velmora_sources variable)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# velmora_library(NAME SOURCES file... [LINKS library...] [PRIVATE_LINKS library...] [HOT])
#
# Components register themselves from their own source files, so a program takes every object of the libraries it
# links. That also makes a call to a higher floor fail when the floor's test program is linked.
# HOT code is optimised in every preset.
function(velmora_library name)
    cmake_parse_arguments(ARG "HOT" "" "SOURCES;LINKS;PRIVATE_LINKS" ${ARGN})
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE fmt::fmt ${ARG_LINKS})
    foreach(library IN LISTS ARG_PRIVATE_LINKS)
        target_link_libraries(${name} INTERFACE $<LINK_ONLY:${library}>)
    endforeach()
    if(NOT ARG_SOURCES)
        return()
    endif()

    add_library(${name}_objects OBJECT ${ARG_SOURCES})
    target_include_directories(${name}_objects PRIVATE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name}_objects PRIVATE fmt::fmt ${ARG_LINKS} ${ARG_PRIVATE_LINKS})
    target_link_libraries(${name} INTERFACE $<TARGET_OBJECTS:${name}_objects> ${name}_objects)
    target_precompile_headers(${name}_objects REUSE_FROM velmora_precompiled)
    if(ARG_HOT AND NOT CMAKE_BUILD_TYPE STREQUAL "Release")
        target_compile_options(${name}_objects PRIVATE -O1)
        set_target_properties(${name}_objects PROPERTIES DISABLE_PRECOMPILE_HEADERS ON)
    endif()
endfunction()
