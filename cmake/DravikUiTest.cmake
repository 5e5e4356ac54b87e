# dravik_ui_test(<name> [OPTIMISED] SOURCES ... LIBS ...): a GoogleTest
# executable of the windows, run by the test kit's main (one QApplication,
# offscreen unless the environment names a platform, private settings and
# runtime folders); OPTIMISED as for dravik_test. Tests write their pictures
# into figshots/ of the build tree.
function(dravik_ui_test name)
  cmake_parse_arguments(T "OPTIMISED" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES} ${PROJECT_SOURCE_DIR}/kelvane/ui/common/sanitizer_suppressions.cpp)
  target_link_libraries(${name} PRIVATE ${T_LIBS} kelvane_ui_testkit GTest::gmock GTest::gtest)
  dravik_test_source_options(${name} ${T_OPTIMISED})
  target_compile_definitions(${name} PRIVATE
    DRAVIK_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/fixtures"
    DRAVIK_PROGRAM_DIR="${DRAVIK_PROGRAM_DIR}"
    DRAVIK_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  dravik_register_test_program(${name} "LC_ALL=C.UTF-8;QT_QPA_PLATFORM=offscreen")
endfunction()
