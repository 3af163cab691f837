# Build helpers shared by every folder.
include(GoogleTest)

# tv_glob_sources(<out-var> <dir>...): every .cpp below the given folders.
function(tv_glob_sources out)
  set(all)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp)
    list(APPEND all ${found})
  endforeach()
  set(${out} ${all} PARENT_SCOPE)
endfunction()

# tv_add_test_area(<name> DIRS <dir>... LIBS <lib>...): one GoogleTest binary for an area,
# registered with ctest test by test.
function(tv_add_test_area name)
  cmake_parse_arguments(ARG "" "" "DIRS;LIBS" ${ARGN})
  tv_glob_sources(sources ${ARG_DIRS})
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} tv_test_support GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "TV_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()

# tv_add_bench(<name> SOURCES <file>... LIBS <lib>...): a Google Benchmark program (built, not run by ctest).
function(tv_add_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark)
  target_compile_definitions(${name} PRIVATE TV_BENCH_ASSET_ROOT="${CMAKE_SOURCE_DIR}/assets")
endfunction()

# tv_add_fuzz(<name> SOURCE <file> LIBS <lib>...): a libFuzzer target when TV_FUZZ is on with clang,
# otherwise a replay program that ctest runs over fuzz/corpus/<name>/.
function(tv_add_fuzz name)
  cmake_parse_arguments(ARG "" "SOURCE" "LIBS" ${ARGN})
  if(TV_FUZZ AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_executable(${name} ${ARG_SOURCE})
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  else()
    add_executable(${name} ${ARG_SOURCE} ${CMAKE_SOURCE_DIR}/fuzz/ReplayMain.cpp)
    add_test(NAME ${name}_replay
      COMMAND ${name} ${CMAKE_SOURCE_DIR}/fuzz/corpus/${name}
      WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
endfunction()
