# Precompiled headers for a build without a compiler cache (CI): the Qt
# Widgets headers, which every file of the windows and their tests parses
# again otherwise, and with them GoogleTest's for the tests. Two shared
# header sets, each compiled once by a carrier target and reused by every
# target of its kind: windows, and windows with the tests' headers for the
# test executables. A target
# whose flags the compiler finds do not match the precompiled set compiles
# from the headers themselves, as without it. Files without Qt gain little
# (their time goes into code generation) and keep their own includes.
# Included at the end of the top-level CMakeLists, when every target exists.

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
        _dravik_pch_kind(${lib} sub)
        list(APPEND kind ${sub})
      endforeach()
    endif()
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

function(dravik_precompile_headers)
  if(NOT DRAVIK_BUILD_GUI)
    return()
  endif()
  set(empty ${CMAKE_BINARY_DIR}/dravik_pch/empty.cpp)
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/dravik_pch)
  file(WRITE ${empty} "// The carrier of a set of precompiled headers.\n")
  find_package(Qt6 REQUIRED COMPONENTS Widgets)
  foreach(set qt qt_test)
    add_library(dravik_pch_${set} OBJECT ${empty})
    target_link_libraries(dravik_pch_${set} PRIVATE Qt6::Widgets)
    set(headers ${_DRAVIK_PCH_QT})
    if(set STREQUAL "qt_test")
      target_link_libraries(dravik_pch_${set} PRIVATE GTest::gmock GTest::gtest)
      # Compiled as the test executables' own sources are.
      target_compile_options(dravik_pch_${set} PRIVATE ${DRAVIK_TEST_WARNING_FLAGS} ${DRAVIK_TEST_SOURCE_FLAGS})
      list(APPEND headers ${_DRAVIK_PCH_TEST})
    endif()
    target_precompile_headers(dravik_pch_${set} PRIVATE ${headers})
  endforeach()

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
    if(NOT "qt" IN_LIST kind)
      continue()
    endif()
    # Only the test executables' own sources are compiled with the tests'
    # flags; a precompiled set must be used with the flags it was made with
    # (GCC may even crash on one made with another optimisation level), so
    # an optimised test takes the windows' set.
    get_target_property(test_program ${target} DRAVIK_TEST_PROGRAM)
    get_target_property(optimised ${target} DRAVIK_TEST_OPTIMISED)
    set(set qt)
    if(test_program AND NOT optimised)
      set(set qt_test)
    endif()
    target_precompile_headers(${target} REUSE_FROM dravik_pch_${set})
  endforeach()
endfunction()

dravik_precompile_headers()
