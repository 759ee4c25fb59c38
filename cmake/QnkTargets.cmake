# Shared compile settings and the one-library-per-folder helper.

# Where the installed program finds its data folder: relative to the program's own folder, so a
# program installed under any prefix (`cmake --install --prefix`, DESTDIR) finds the files
# installed with it. A data folder set as an absolute path stays where it was set.
if(IS_ABSOLUTE "${CMAKE_INSTALL_DATADIR}")
  set(QNK_DATA_DIR_FROM_PROGRAM "${CMAKE_INSTALL_DATADIR}/qnk")
else()
  file(RELATIVE_PATH QNK_DATA_DIR_FROM_PROGRAM "${CMAKE_INSTALL_FULL_BINDIR}" "${CMAKE_INSTALL_FULL_DATADIR}/qnk")
endif()

function(qnk_target_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(QNK_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  target_compile_definitions(${target} PRIVATE QT_NO_KEYWORDS QT_NO_CAST_FROM_BYTEARRAY)
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/QnkHardening.cmake)

# Sanitizers apply to everything, libraries and tests alike.
if(QNK_SANITIZE)
  foreach(s IN LISTS QNK_SANITIZE)
    add_compile_options(-fsanitize=${s})
    add_link_options(-fsanitize=${s})
  endforeach()
  add_compile_options(-fno-omit-frame-pointer -fno-sanitize-recover=undefined)
endif()

# The linker: lld when it is there (it links the debug and sanitizer binaries in a fraction of
# the time the default one takes).
find_program(QNK_LLD ld.lld)
option(QNK_USE_LLD "Link with lld when it is installed" ON)
if(QNK_USE_LLD AND QNK_LLD)
  add_link_options(-fuse-ld=lld)
endif()

# Precompiled headers: one per family of targets whose compile flags match, built by the
# family's first target and reused by the others. "core" is for the folders that know nothing
# of widgets (model/, device/), so the headers they are given stay the ones they may use.
option(QNK_PCH "Precompile the Qt and GoogleTest headers" ON)
set(QNK_PCH_core <QByteArray> <QDir> <QFile> <QString> <QStringList> <QVariant>
    <algorithm> <cstdint> <functional> <map> <memory> <string> <vector>)
set(QNK_PCH_widgets ${QNK_PCH_core} <QApplication> <QComboBox> <QDialog> <QKeyEvent> <QLabel>
    <QLineEdit> <QPushButton> <QTreeWidget> <QWidget>)
set(QNK_PCH_tests ${QNK_PCH_widgets} <QtTest> <gtest/gtest.h>)

# The compiler uses a precompiled header only where the macros it was made with are defined the
# same way, so each family's header is made by a target of its own that has no more than the
# macros every member shares; the members reuse it.
set(QNK_PCH_LINK_core Qt6::Core)
set(QNK_PCH_LINK_widgets Qt6::Widgets Qt6::PrintSupport)
set(QNK_PCH_LINK_tests Qt6::Widgets Qt6::PrintSupport Qt6::Test GTest::gtest)

# qnk_precompile(target family)
function(qnk_precompile target family)
  if(NOT QNK_PCH)
    return()
  endif()
  set(owner qnk_pch_${family})
  if(NOT TARGET ${owner})
    set(src ${PROJECT_BINARY_DIR}/generated/${owner}.cpp)
    if(NOT EXISTS ${src})
      file(WRITE ${src} "// Makes the precompiled header of the ${family} targets.\n")
    endif()
    add_library(${owner} OBJECT ${src})
    target_link_libraries(${owner} PRIVATE ${QNK_PCH_LINK_${family}})
    qnk_target_defaults(${owner})
    target_precompile_headers(${owner} PRIVATE ${QNK_PCH_${family}})
  endif()
  target_precompile_headers(${target} REUSE_FROM ${owner})
endfunction()

# The program's folders that must stay free of widgets.
set(QNK_NON_WIDGET_LIBS qnk_model qnk_device)

# A fuzz build instruments every target for coverage and checks it with ASan and UBSan; only
# the fuzz executables link the fuzzer's own main (tests/fuzz).
if(QNK_BUILD_FUZZERS AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# qnk_add_library(NAME folder DEPS a b c): a static library of every source in the folder
# (recursively), public include root at the repository top, so includes read "core/app.h".
function(qnk_add_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
       ${CMAKE_CURRENT_SOURCE_DIR}/*.ui ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  list(FILTER srcs EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  set_target_properties(${name} PROPERTIES AUTOUIC_SEARCH_PATHS ${PROJECT_SOURCE_DIR}/resources/ui)
  qnk_target_defaults(${name})
  if(name IN_LIST QNK_NON_WIDGET_LIBS)
    qnk_precompile(${name} core)
  else()
    qnk_precompile(${name} widgets)
  endif()
endfunction()
