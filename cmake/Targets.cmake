function(orbvale_sources out folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# orbvale_library(<name> [PUBLIC ...] [PRIVATE ...]): the static library orbvale_<name> of every source in and below
# the current folder, main.cpp aside.
function(orbvale_library name)
    orbvale_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
    add_library(orbvale_${name} STATIC ${sources})
    target_link_libraries(orbvale_${name} PUBLIC orbvale_options ${ARGN})
endfunction()

# orbvale_tests(<name> <libraries>...): the program <name>_tests of every source in and below the current folder.
# Each test runs in a process of its own, so the game's singletons start fresh.
include(GoogleTest)
function(orbvale_tests name)
    orbvale_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
    add_executable(${name}_tests ${sources})
    target_link_libraries(${name}_tests PRIVATE orbvale_test_support ${ARGN})
    gtest_discover_tests(${name}_tests TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         NO_PRETTY_VALUES)
endfunction()
