option(ORBVALE_WERROR "Treat warnings as errors" ON)
set(ORBVALE_SANITIZERS "" CACHE STRING "Comma-separated sanitizers to build the game and its tests with")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_CHECKED "-O1 -g1 -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS")

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(ORBVALE_ASSET_DIR ${PROJECT_BINARY_DIR}/assets)

# Fused multiply-add would round differently from one processor to the next, and a seed must always give the same game.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -ffp-contract=off $<$<BOOL:${ORBVALE_WERROR}>:-Werror>)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # GCC 12 reports these in sound uses of std::string, std::optional and reference counts.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-use-after-free)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# What every target of the game links. The tools that only run during the build do without it.
add_library(orbvale_options INTERFACE)
target_include_directories(orbvale_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
if(ORBVALE_SANITIZERS)
    target_compile_options(orbvale_options INTERFACE -fsanitize=${ORBVALE_SANITIZERS} -fno-sanitize-recover=all)
    target_link_options(orbvale_options INTERFACE -fsanitize=${ORBVALE_SANITIZERS}
        $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:LINKER:--export-dynamic-symbol=dlclose>)
    if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        # A sanitized clang build is the fuzzing build: the game's code reports its coverage to libFuzzer.
        target_compile_options(orbvale_options INTERFACE -fsanitize=fuzzer-no-link)
    endif()
    target_sources(orbvale_options INTERFACE
        $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:${CMAKE_CURRENT_LIST_DIR}/SanitizerDefaults.cpp>)
endif()
