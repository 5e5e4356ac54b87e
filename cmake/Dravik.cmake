# Helpers shared by every component's CMakeLists.

# dravik_program(<name> <library> <main source>): an executable placed in the
# program folder.
function(dravik_program name)
  cmake_parse_arguments(P "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${P_SOURCES})
  target_link_libraries(${name} PRIVATE ${P_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${DRAVIK_PROGRAM_DIR})
endfunction()

# dravik_test(<name> [OPTIMISED] SOURCES ... LIBS ...): a GoogleTest
# executable registered with CTest. Tests find their fixtures through
# DRAVIK_FIXTURES and the built program folder through DRAVIK_PROGRAM_DIR.
function(dravik_test name)
  cmake_parse_arguments(T "OPTIMISED" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gmock GTest::gtest_main)
  dravik_test_source_options(${name} ${T_OPTIMISED})
  target_compile_definitions(${name} PRIVATE
    DRAVIK_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/fixtures"
    DRAVIK_PROGRAM_DIR="${DRAVIK_PROGRAM_DIR}"
    DRAVIK_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  dravik_register_test_program(${name} "LC_ALL=C.UTF-8")
endfunction()

# dravik_test_source_options(<name> <optimised>): the compile options of a
# test executable's own sources. They take DRAVIK_TEST_SOURCE_FLAGS (the
# CI's -O0: most test code runs for moments and compiles faster
# unoptimised) unless the test is OPTIMISED: one whose own code does much of
# its work (a brute-force search, a check of thousands of figure texts)
# keeps the build's optimisation, which costs less than running it
# unoptimised.
function(dravik_test_source_options name optimised)
  target_compile_options(${name} PRIVATE ${DRAVIK_TEST_WARNING_FLAGS})
  if(optimised)
    set_property(TARGET ${name} PROPERTY DRAVIK_TEST_OPTIMISED ON)
  else()
    target_compile_options(${name} PRIVATE ${DRAVIK_TEST_SOURCE_FLAGS})
  endif()
  set_property(TARGET ${name} PROPERTY DRAVIK_TEST_PROGRAM ON)
endfunction()

# dravik_register_test_program(<name> <environment>): the CTest tests of one
# GoogleTest executable. By default each case is a test of its own; with
# DRAVIK_WHOLE_TEST_PROGRAMS the executable is one test that runs every case
# in one process, which saves the start-up of a process (the sanitizers'
# shadow memory, the windows' application) per case. Its output names each
# case as it starts and every failed case at the end.
function(dravik_register_test_program name environment)
  if(DRAVIK_WHOLE_TEST_PROGRAMS)
    add_test(NAME ${name} COMMAND ${name} --gtest_color=no)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}" LABELS whole_program)
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "${environment}")
  endif()
endfunction()

# dravik_linked_targets(<target> <out>): the names a target of this build
# links, privately and through its interface, with generator expressions
# other than $<LINK_ONLY:...> and names not found left out. An imported
# target gives none.
function(dravik_linked_targets target out)
  set(linked "")
  get_target_property(imported ${target} IMPORTED)
  if(NOT imported)
    get_target_property(libs ${target} LINK_LIBRARIES)
    get_target_property(ilibs ${target} INTERFACE_LINK_LIBRARIES)
    foreach(lib IN LISTS libs ilibs)
      if(lib MATCHES "^\\$<LINK_ONLY:(.*)>$")
        set(lib ${CMAKE_MATCH_1})
      endif()
      if(NOT lib OR lib MATCHES "NOTFOUND$" OR lib MATCHES "^\\$<")
        continue()
      endif()
      list(APPEND linked ${lib})
    endforeach()
  endif()
  set(${out} "${linked}" PARENT_SCOPE)
endfunction()
