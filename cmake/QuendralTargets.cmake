# Helpers that keep each area's CMakeLists.txt to a few lines. Sources are globbed (with CONFIGURE_DEPENDS) so a
# class added as a header/source pair joins its library without a build-file edit.

# Every .cpp under the given folders (default: the current one, recursively), into <out>.
function(quendral_sources out)
  set(dirs ${ARGN})
  if(NOT dirs)
    set(dirs ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  set(sources)
  foreach(dir IN LISTS dirs)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# quendral_library(<target> [DIRS <dir>...] [DEPS <target>...] [PRIVATE_DEPS <target>...])
# A static library of every .cpp under the given folders.
function(quendral_library target)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS;PRIVATE_DEPS" ${ARGN})
  quendral_sources(sources ${ARG_DIRS})
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
endfunction()

# quendral_test(<target> [DIRS <dir>...] DEPS <target>...)
# One GoogleTest executable of every .cpp under the given folders; each test case becomes its own ctest entry so
# that ctest -j spreads them over the cores. Tests keep their data in a ScopedDataFolder; one that forgets it
# writes under the build tree (XDG_DATA_HOME), never into the user's own data folder.
function(quendral_test target)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS" ${ARGN})
  quendral_sources(sources ${ARG_DIRS})
  add_executable(${target} ${sources})
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} engine_testing GTest::gtest GTest::gmock GTest::gtest_main)
  # The sanitizers run the code several times slower: a case there gets the bound of the whole sanitized run.
  set(timeout 300)
  if(QUENDRAL_SANITIZE)
    set(timeout 1800)
  endif()
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60
                       PROPERTIES TIMEOUT ${timeout} ENVIRONMENT "XDG_DATA_HOME=${CMAKE_BINARY_DIR}/test-data/xdg")
endfunction()

# quendral_bench(<target> [OWN_MAIN] SOURCES <file>... DEPS <target>...)
# A program without OWN_MAIN gets the shared one (bench/support/DefaultMain.cpp); one with its own main registers
# its benchmarks there and then calls Bench::RunBenchmarks. Either way an option the benchmark library does not
# know is refused with status 2, as the project's tools refuse it, which a test checks for each program.
function(quendral_bench target)
  cmake_parse_arguments(ARG "OWN_MAIN" "" "SOURCES;DEPS" ${ARGN})
  set(sources ${ARG_SOURCES})
  if(NOT ARG_OWN_MAIN)
    list(APPEND sources ${CMAKE_SOURCE_DIR}/bench/support/DefaultMain.cpp)
  endif()
  add_executable(${target} ${sources} ${CMAKE_SOURCE_DIR}/bench/support/BenchMain.cpp)
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} benchmark::benchmark)
  add_test(NAME BenchCommandLine.${target}.RefusesAnUnknownOption
           COMMAND sh -c "\"$0\" --bogus 2>&1; echo \"status=$?\"" $<TARGET_FILE:${target}>)
  set_tests_properties(BenchCommandLine.${target}.RefusesAnUnknownOption PROPERTIES
                       PASS_REGULAR_EXPRESSION "${target}: unknown option --bogus.*status=2")
endfunction()
