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
# family's first target and reused by the others. "core" is for the libraries that know nothing
# of widgets (QNK_NON_WIDGET_LIBS), so the headers they are given stay the ones they may use.
option(QNK_PCH "Precompile the Qt and GoogleTest headers" ON)
set(QNK_PCH_core <QByteArray> <QDir> <QFile> <QString> <QStringList> <QVariant>
    <algorithm> <cstdint> <functional> <map> <memory> <string> <vector>)
set(QNK_PCH_widgets ${QNK_PCH_core} <QApplication> <QComboBox> <QDialog> <QKeyEvent> <QLabel>
    <QLineEdit> <QPushButton> <QTreeWidget> <QWidget>)
# The test binaries: the GoogleTest ones never see Qt Test, and the Qt Test ones never see
# GoogleTest. One header holding both made every test compile load and check some 300 MB, which
# cost more than it saved (measured: a third more compile time for a GoogleTest file).
# The GoogleTest binaries of the folders in QNK_WIDGET_FREE_TEST_FOLDERS (tests/CMakeLists.txt)
# are given the widget-free headers only; the device tests link the widget test support.
set(QNK_PCH_gtests_core ${QNK_PCH_core} <QFileInfo> <QTemporaryDir> <set> <gtest/gtest.h>)
set(QNK_PCH_gtests ${QNK_PCH_widgets} <QFileInfo> <QTemporaryDir> <set> <gtest/gtest.h>)
set(QNK_PCH_qtests ${QNK_PCH_widgets} <QTemporaryDir> <QtTest>)

# The compiler uses a precompiled header only where the macros it was made with are defined the
# same way, so each family's header is made by a target of its own that has no more than the
# macros every member shares; the members reuse it.
set(QNK_PCH_LINK_core Qt6::Core)
set(QNK_PCH_LINK_widgets Qt6::Widgets Qt6::PrintSupport)
set(QNK_PCH_LINK_gtests_core Qt6::Core GTest::gtest)
set(QNK_PCH_LINK_gtests Qt6::Widgets Qt6::PrintSupport Qt6::Test GTest::gtest)
set(QNK_PCH_LINK_qtests Qt6::Widgets Qt6::PrintSupport Qt6::Test GTest::gtest)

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
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    # A test's moc output is included by its own source, so the file AUTOMOC compiles beside it
    # is empty: loading the header into it cost more than the rest of the file (seconds for each
    # of some seventy test binaries).
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp
                                PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  endif()
endfunction()

# The program's libraries that must stay free of widgets.
set(QNK_NON_WIDGET_LIBS qnk_platform qnk_core qnk_model qnk_device)

# A fuzz build instruments every target for coverage and checks it with ASan and UBSan; only
# the fuzz executables link the fuzzer's own main (tests/fuzz).
if(QNK_BUILD_FUZZERS AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# Unity builds: the sources of a library or of a folder's GoogleTest binary are compiled in
# batches, so the headers and the inline code they share are compiled once per batch instead of
# once per file (the sanitizer builds spent most of their time there). A source that cannot share
# a batch (it defines a name of its own that another source of the target defines too) is listed
# under NOT_UNITY.
option(QNK_UNITY_BUILD "Compile each library's and test binary's sources in batches" ON)
set(QNK_UNITY_BATCH_SIZE 8 CACHE STRING "Sources per unity batch")

# qnk_unity(target [source...]): batches for the target, the sources named left out.
function(qnk_unity target)
  if(NOT QNK_UNITY_BUILD)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${QNK_UNITY_BATCH_SIZE})
  # GCC warns of a class in an unnamed namespace used as a base in any file but the one it is
  # compiled as, which in a batch is every test fixture of every source but the first.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
  foreach(src IN LISTS ARGN)
    set_source_files_properties(${src} TARGET_DIRECTORY ${target} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endforeach()
endfunction()

# qnk_add_library(NAME folder DEPS a b c [NOT_UNITY x.cpp ...]): a static library of every source
# in the folder (recursively), public include root at the repository top, so includes read
# "core/app.h".
function(qnk_add_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;NOT_UNITY" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
       ${CMAKE_CURRENT_SOURCE_DIR}/*.ui ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  list(FILTER srcs EXCLUDE REGEX "/main\\.cpp$")
  # A subfolder with a CMakeLists of its own is a library of its own (platform/widgets/).
  file(GLOB_RECURSE sub_lists ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  foreach(sub_list IN LISTS sub_lists)
    get_filename_component(sub_dir ${sub_list} DIRECTORY)
    foreach(src IN LISTS srcs)
      string(FIND "${src}" "${sub_dir}/" at)
      if(at EQUAL 0)
        list(REMOVE_ITEM srcs ${src})
      endif()
    endforeach()
  endforeach()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  set_target_properties(${name} PROPERTIES AUTOUIC_SEARCH_PATHS ${PROJECT_SOURCE_DIR}/resources/ui)
  qnk_target_defaults(${name})
  list(TRANSFORM ARG_NOT_UNITY PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
  qnk_unity(${name} ${ARG_NOT_UNITY})
  if(name IN_LIST QNK_NON_WIDGET_LIBS)
    qnk_precompile(${name} core)
  else()
    qnk_precompile(${name} widgets)
  endif()
endfunction()
