# SPDX-License-Identifier: GPL-3.0-or-later
include(GoogleTest)

# A test case per ctest entry names a failure exactly; a program per entry
# saves a process start per case, which the sanitizer build feels most.
option(TORMALIS_TESTE_POR_PROGRAMA "One ctest entry per test program" ${TORMALIS_SANITIZE})

# Test code costs its compile time in the test macros, not in running: it is
# compiled without optimisation (the code under test keeps the build's), with
# GoogleTest (and for window tests Qt Widgets) precompiled once for all tests.
# -fPIC for all, since Qt asks it of whoever links it and a precompiled
# header serves only code compiled alike. Without optimisation there is
# nothing to fortify, and glibc warns when asked to.
set(TORMALIS_TESTE_OPCOES -O0 -U_FORTIFY_SOURCE -fPIC -Winvalid-pch)
file(WRITE ${CMAKE_BINARY_DIR}/teste_pch.cpp "")
add_library(teste_pch OBJECT ${CMAKE_BINARY_DIR}/teste_pch.cpp)
add_library(teste_pch_qt OBJECT ${CMAKE_BINARY_DIR}/teste_pch.cpp)
foreach(pch teste_pch teste_pch_qt)
  target_link_libraries(${pch} PRIVATE GTest::gtest GTest::gmock)
  target_compile_options(${pch} PRIVATE ${TORMALIS_TESTE_OPCOES})
  target_precompile_headers(${pch} PRIVATE
    <gtest/gtest.h> <gmock/gmock.h> <string> <vector> <filesystem> <functional>)
endforeach()
target_link_libraries(teste_pch_qt PRIVATE Qt6::Widgets)
target_precompile_headers(teste_pch_qt PRIVATE <QtWidgets>)

# tormalis_test(<name> SOURCES <files...> LIBS <targets...> [QT] [SINGLE_PROCESS])
# QT: the test needs a QApplication; it runs on the offscreen platform.
# SINGLE_PROCESS: the program runs as one test, so an expensive fixture shared
# by its tests is built once instead of once per test.
function(tormalis_test name)
  cmake_parse_arguments(T "QT;SINGLE_PROCESS" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  # Test helpers are included from the project's root ("tests/...").
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${T_LIBS} teste_nomes GTest::gtest GTest::gmock)
  target_compile_definitions(${name} PRIVATE
    TORMALIS_FONTE="${PROJECT_SOURCE_DIR}" TORMALIS_BUILD="${PROJECT_BINARY_DIR}")
  target_compile_options(${name} PRIVATE ${TORMALIS_TESTE_OPCOES})
  set_property(GLOBAL APPEND PROPERTY TORMALIS_PROGRAMAS_TESTE ${name})
  if(T_QT)
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/main_qt.cpp)
    target_link_libraries(${name} PRIVATE Qt6::Widgets)
    target_precompile_headers(${name} REUSE_FROM teste_pch_qt)
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
    target_precompile_headers(${name} REUSE_FROM teste_pch)
  endif()
  if(T_SINGLE_PROCESS OR TORMALIS_TESTE_POR_PROGRAMA)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  else()
    # Case names come from the suites' name generators; values and types
    # stay out of ctest's names.
    gtest_discover_tests(${name}
      DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES NO_PRETTY_TYPES
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
endfunction()

# tormalis_bench(<name> SOURCES <files...> LIBS <targets...>)
function(tormalis_bench name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark benchmark::benchmark_main)
  target_compile_definitions(${name} PRIVATE
    TORMALIS_FONTE="${PROJECT_SOURCE_DIR}" TORMALIS_BUILD="${PROJECT_BINARY_DIR}")
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bench)
  add_dependencies(benchmarks ${name})
endfunction()
