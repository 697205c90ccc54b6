# Shared build conventions: every target of the project links qm73_warnings.
add_library(qm73_warnings INTERFACE)
target_compile_options(qm73_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion -Wnon-virtual-dtor
  $<$<BOOL:${QM73_WARNINGS_AS_ERRORS}>:-Werror>)
# GCC 12 reports impossible overlaps inside std::string's own operator+ when inlined
# (its bug 105329); the warning says nothing about our code there.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(qm73_warnings INTERFACE -Wno-restrict)
endif()

include(Qm73Sanitize)

# qm73_add_gtest(<name> SOURCES <files...> LIBS <targets...>)
# One GoogleTest executable whose cases ctest lists one by one, labelled with the
# program's name (ctest -L picks programs).
function(qm73_add_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock qm73_test_main qm73_warnings)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    WORKING_DIRECTORY "${CMAKE_SOURCE_DIR}" PROPERTIES LABELS ${name})
endfunction()

# qm73_add_bench(<name> SOURCES <files...> LIBS <targets...>)
function(qm73_add_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark_main qm73_warnings)
endfunction()
