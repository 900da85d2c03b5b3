set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# Deals are computed in IEEE doubles and must come out the same on every machine: no fused multiply-add.
add_compile_options(-Wall -Wextra -Werror -ffp-contract=off)
# Designated initialisers leave members at their defaults on purpose. The others misfire inside GCC 12's own library.
add_compile_options(-Wno-missing-field-initializers -Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds
                    -Wno-stringop-overflow -Wno-stringop-overread)
add_compile_definitions(GLM_FORCE_CTOR_INIT)
# SDL's and others' pkg-config flags add these; every file gets them, so one precompiled header serves all.
add_compile_definitions(_REENTRANT _DEFAULT_SOURCE _XOPEN_SOURCE=600)
add_compile_options(-pthread)
add_link_options(-fuse-ld=mold)

if(VELMORA_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
    # Every instrumented program carries every object it links; without relocations to apply at load they take a
    # third less disk.
    add_link_options(-no-pie)
endif()

# Paths are hashed relative to the checkout, so that several checkouts share one cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
