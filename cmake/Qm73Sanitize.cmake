# Sanitizer builds. QM73_SANITIZE (e.g. address,undefined or thread) builds and links every
# target of ours with those sanitizers, for the test runs that look for memory faults,
# undefined behaviour and data races. A finding ends the program, so a test that meets
# one fails. Of undefined behaviour, two checks are left out for the build time they cost
# (together a sixth of it): misaligned access, since the only casts of pointers are
# between byte types, and pointer arithmetic that wraps around the address space, whose
# use AddressSanitizer reports as an access out of bounds.
if(QM73_SANITIZE)
  set(QM73_SANITIZE_FLAGS -fsanitize=${QM73_SANITIZE} -fno-sanitize=alignment,pointer-overflow
    -fno-omit-frame-pointer -fno-sanitize-recover=all)
  target_compile_options(qm73_warnings INTERFACE ${QM73_SANITIZE_FLAGS})
  target_link_options(qm73_warnings INTERFACE ${QM73_SANITIZE_FLAGS})

  # Instrumented, a file spends a quarter of its time on the same few headers. They are
  # precompiled once, one set for the libraries and programs and one with GoogleTest for
  # the tests, and every target of ours uses its set; this runs once every target exists.
  # A precompiled header is only used where the macros are those it was made with, so every
  # file gets -pthread (_REENTRANT), which the GLib and libsecret flags bring to some.
  target_compile_options(qm73_warnings INTERFACE -pthread)
  function(qm73_share_precompiled_headers)
    set(source "${CMAKE_BINARY_DIR}/precompiled_headers.cpp")
    file(CONFIGURE OUTPUT "${source}" CONTENT "")
    set(common <expected> <functional> <map> <memory> <optional> <string> <vector> <nlohmann/json.hpp>)
    add_library(qm73_headers OBJECT "${source}")
    target_link_libraries(qm73_headers PRIVATE nlohmann_json::nlohmann_json qm73_warnings)
    target_precompile_headers(qm73_headers PRIVATE ${common})
    add_library(qm73_test_headers OBJECT "${source}")
    target_link_libraries(qm73_test_headers PRIVATE nlohmann_json::nlohmann_json GTest::gtest GTest::gmock qm73_warnings)
    target_precompile_headers(qm73_test_headers PRIVATE ${common} <gtest/gtest.h> <gmock/gmock.h>)
    qm73_use_precompiled_headers("${CMAKE_SOURCE_DIR}")
  endfunction()

  # Every target below dir that links qm73_warnings takes the precompiled headers.
  function(qm73_use_precompiled_headers dir)
    get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(links ${target} LINK_LIBRARIES)
      if(NOT links OR NOT "qm73_warnings" IN_LIST links OR target MATCHES "^qm73_(test_)?headers$")
        continue()
      endif()
      if("GTest::gtest" IN_LIST links)
        set_target_properties(${target} PROPERTIES PRECOMPILE_HEADERS_REUSE_FROM qm73_test_headers)
      else()
        set_target_properties(${target} PROPERTIES PRECOMPILE_HEADERS_REUSE_FROM qm73_headers)
      endif()
    endforeach()
    get_property(subdirectories DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
    foreach(subdirectory IN LISTS subdirectories)
      qm73_use_precompiled_headers("${subdirectory}")
    endforeach()
  endfunction()

  cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL qm73_share_precompiled_headers)
endif()
