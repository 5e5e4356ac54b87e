# Precompiled headers for a build without a compiler cache (CI): the Qt
# Widgets headers, which every file of the windows and their tests parses
# again otherwise, and GoogleTest's, which every test executable parses (half
# the time of compiling a test executable's sources, as one unity file,
# without them). Three shared header sets, each compiled once by a carrier
# target and reused by every target of its kind: windows; windows with the
# tests' headers for the window test executables; the tests' headers for the
# other test executables. A target whose flags the compiler finds do not
# match the precompiled set compiles from the headers themselves, as without
# it. Library files without Qt gain little (their time goes into code
# generation) and keep their own includes. Included at the end of the
# top-level CMakeLists, when every target exists.

set(_DRAVIK_PCH_TEST <gtest/gtest.h> <gmock/gmock.h>)
set(_DRAVIK_PCH_QT
  <QApplication> <QCloseEvent> <QColor> <QComboBox> <QDialog> <QDir> <QEvent> <QFile> <QFont>
  <QFontMetrics> <QFrame> <QHeaderView> <QImage> <QKeyEvent> <QLabel> <QLineEdit> <QMainWindow>
  <QMenuBar> <QMouseEvent> <QObject> <QPainter> <QPixmap> <QPointer> <QPushButton> <QScrollBar>
  <QSignalBlocker> <QStatusBar> <QString> <QStringList> <QTableWidget> <QTemporaryDir> <QTimer>
  <QVBoxLayout> <QWidget>)

# _dravik_pch_kind(<target> <out>): "qt" when the target links Qt Widgets
# (directly or through a library), "other_qt" when it links other Qt modules
# only, and whether it links GoogleTest ("test"), as a list.
function(_dravik_pch_kind target out)
  get_property(known GLOBAL PROPERTY _DRAVIK_PCH_KIND_${target} SET)
  if(known)
    get_property(kind GLOBAL PROPERTY _DRAVIK_PCH_KIND_${target})
    set(${out} "${kind}" PARENT_SCOPE)
    return()
  endif()
  # Marked before the walk, so a cycle of libraries ends.
  set_property(GLOBAL PROPERTY _DRAVIK_PCH_KIND_${target} "")
  set(kind "")
  if(target MATCHES "^Qt6::Widgets")
    list(APPEND kind qt)
  elseif(target MATCHES "^Qt6::")
    list(APPEND kind other_qt)
  elseif(target MATCHES "^GTest::")
    list(APPEND kind test)
  elseif(TARGET ${target})
    dravik_linked_targets(${target} linked)
    foreach(lib IN LISTS linked)
      _dravik_pch_kind(${lib} sub)
      list(APPEND kind ${sub})
    endforeach()
  endif()
  list(REMOVE_DUPLICATES kind)
  set_property(GLOBAL PROPERTY _DRAVIK_PCH_KIND_${target} "${kind}")
  set(${out} "${kind}" PARENT_SCOPE)
endfunction()

function(_dravik_targets_below dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    _dravik_targets_below(${sub} sub_targets)
    list(APPEND targets ${sub_targets})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# A carrier of the header set `set`: an object library of one empty file,
# compiled with `options`, linked to `libs` for their include folders and
# definitions.
function(_dravik_pch_carrier set headers libs options)
  set(empty ${CMAKE_BINARY_DIR}/dravik_pch/empty.cpp)
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/dravik_pch)
  file(WRITE ${empty} "// The carrier of a set of precompiled headers.\n")
  add_library(dravik_pch_${set} OBJECT ${empty})
  target_link_libraries(dravik_pch_${set} PRIVATE ${libs})
  target_compile_options(dravik_pch_${set} PRIVATE ${options})
  target_precompile_headers(dravik_pch_${set} PRIVATE ${headers})
endfunction()

function(dravik_precompile_headers)
  # Compiled as the test executables' own sources are.
  set(test_options ${DRAVIK_TEST_WARNING_FLAGS} ${DRAVIK_TEST_SOURCE_FLAGS})
  _dravik_pch_carrier(test "${_DRAVIK_PCH_TEST}" "GTest::gmock;GTest::gtest" "${test_options}")
  if(DRAVIK_BUILD_GUI)
    find_package(Qt6 REQUIRED COMPONENTS Widgets)
    _dravik_pch_carrier(qt "${_DRAVIK_PCH_QT}" Qt6::Widgets "")
    _dravik_pch_carrier(qt_test "${_DRAVIK_PCH_QT};${_DRAVIK_PCH_TEST}" "Qt6::Widgets;GTest::gmock;GTest::gtest"
                        "${test_options}")
  endif()

  _dravik_targets_below(${CMAKE_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY|MODULE_LIBRARY)$"
       OR target MATCHES "^dravik_pch_")
      continue()
    endif()
    get_target_property(sources ${target} SOURCES)
    if(NOT sources MATCHES "\\.cpp")
      continue()
    endif()
    _dravik_pch_kind(${target} kind)
    # Only the test executables' own sources are compiled with the tests'
    # flags; a precompiled set must be used with the flags it was made with
    # (GCC may even crash on one made with another optimisation level), so
    # an optimised test takes the windows' set or none.
    # A target the fuzzers' coverage instruments compiles from the headers:
    # the sets are made without it, and clang takes no set made otherwise.
    get_target_property(fuzz_covered ${target} DRAVIK_FUZZ_COVERED)
    if(fuzz_covered)
      continue()
    endif()
    get_target_property(test_program ${target} DRAVIK_TEST_PROGRAM)
    get_target_property(optimised ${target} DRAVIK_TEST_OPTIMISED)
    set(set "")
    if("qt" IN_LIST kind)
      set(set qt)
      if(test_program AND NOT optimised)
        set(set qt_test)
      endif()
    elseif(test_program AND NOT optimised AND NOT "other_qt" IN_LIST kind)
      # A test with other Qt modules is compiled with their options
      # (position-independent code), which the tests' set is not.
      set(set test)
    endif()
    if(set)
      target_precompile_headers(${target} REUSE_FROM dravik_pch_${set})
      # The file of the target's moc output is compiled on its own, and for
      # most targets it holds nothing (their moc output is included by their
      # sources, or they have none): loading a set of precompiled headers
      # for it took GCC two seconds, compiling it without them a twentieth.
      # Clang reads a set only as far as a file needs it, and the few files
      # that do hold moc output compile faster with it.
      get_target_property(automoc ${target} AUTOMOC)
      if(automoc AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        get_target_property(binary_dir ${target} BINARY_DIR)
        set_source_files_properties(${binary_dir}/${target}_autogen/mocs_compilation.cpp TARGET_DIRECTORY ${target}
                                    PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
      endif()
    endif()
  endforeach()
endfunction()

dravik_precompile_headers()
