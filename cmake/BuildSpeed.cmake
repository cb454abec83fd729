# What keeps a fresh build short on a machine of two cores: each library compiled in batches of a
# few of its files at once (unity build), the standard library and Qt parsed once per build into
# a precompiled header that every library of the same kind reuses, and a faster linker when there.
#
# A batch is one translation unit, so two files of one library must not both define a name in an
# anonymous namespace or as `static`, nor leave a `using` or a macro behind for the next file. A
# file that needs its own translation unit is named in QUORVANE_OWN_UNIT_SOURCES below.
option(QUORVANE_UNITY "Compile each library's files in batches (unity build)" ON)
set(CMAKE_UNITY_BUILD ${QUORVANE_UNITY})
set(CMAKE_UNITY_BUILD_MODE BATCH)
set(CMAKE_UNITY_BUILD_BATCH_SIZE 8)

# Files compiled on their own, outside their library's batches (paths from the source root).
set(QUORVANE_OWN_UNIT_SOURCES
    # Its key tables name the commands unqualified (`using enum KeyAct`), which would reach the
    # files after it, where a command and a type share a name (MenuRow).
    mainwindow/key_tables.cpp)
foreach(source IN LISTS QUORVANE_OWN_UNIT_SOURCES)
  set_source_files_properties(${CMAKE_SOURCE_DIR}/${source} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endforeach()

option(QUORVANE_PCH "Precompile the standard library's and Qt's headers" ON)

set(QUORVANE_STD_PCH <algorithm> <array> <cmath> <cstdint> <filesystem> <functional> <map>
                     <memory> <optional> <string> <string_view> <utility> <vector>)
set(QUORVANE_QT_PCH ${QUORVANE_STD_PCH} <QApplication> <QCheckBox> <QComboBox> <QDialog>
                    <QHBoxLayout> <QImage> <QKeyEvent> <QLabel> <QLineEdit> <QMessageBox>
                    <QMouseEvent> <QPainter> <QPointer> <QPushButton> <QRadioButton> <QScreen>
                    <QString> <QTimer> <QVBoxLayout> <QWidget>)

# The first core library and the first Qt library precompile the headers; the others of their kind
# reuse that header, which their identical compile flags allow (-Winvalid-pch says when they
# differ, and the build's warnings are errors).
function(quorvane_precompile target kind)
  if(NOT QUORVANE_PCH)
    return()
  endif()
  set(owner_var QUORVANE_PCH_OWNER_${kind})
  get_property(owner GLOBAL PROPERTY ${owner_var})
  if(owner)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  else()
    set_property(GLOBAL PROPERTY ${owner_var} ${target})
    target_precompile_headers(${target} PRIVATE ${QUORVANE_${kind}_PCH})
  endif()
endfunction()

# A test program: its own precompiled header, with the test framework beside the library headers.
# Its fixtures live in anonymous namespaces, which GCC allows a test's base class in the main file
# only; in a batch every file is an included one.
function(quorvane_test_program target kind)
  if(QUORVANE_UNITY AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
  if(QUORVANE_PCH)
    target_precompile_headers(${target} PRIVATE ${QUORVANE_${kind}_PCH} <gtest/gtest.h> ${ARGN})
  endif()
endfunction()

# lld links the test programs, each holding the whole program, in a fraction of ld's time.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld QUORVANE_HAVE_LLD)
if(QUORVANE_HAVE_LLD)
  add_link_options(-fuse-ld=lld)
endif()

# The long tests start first, so that the short ones fill the other cores beside them rather than
# one long test running alone at the end. Called once every test is listed: ctest reads the
# costs after the test lists.
macro(quorvane_order_tests)
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES
                                         ${CMAKE_SOURCE_DIR}/tests/test_costs.cmake)
endmacro()
