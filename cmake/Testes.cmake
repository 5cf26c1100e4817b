include(GoogleTest)

# tormalis_test(<name> SOURCES <files...> LIBS <targets...> [QT] [SINGLE_PROCESS])
# QT: the test needs a QApplication; it runs on the offscreen platform.
# SINGLE_PROCESS: the program runs as one test, so an expensive fixture shared
# by its tests is built once instead of once per test.
function(tormalis_test name)
  cmake_parse_arguments(T "QT;SINGLE_PROCESS" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  # Test helpers are included from the project's root ("tests/...").
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock)
  target_compile_definitions(${name} PRIVATE
    TORMALIS_FONTE="${PROJECT_SOURCE_DIR}" TORMALIS_BUILD="${PROJECT_BINARY_DIR}")
  if(T_QT)
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/main_qt.cpp)
    target_link_libraries(${name} PRIVATE Qt6::Widgets)
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  if(T_SINGLE_PROCESS)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  else()
    gtest_discover_tests(${name}
      DISCOVERY_MODE PRE_TEST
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
