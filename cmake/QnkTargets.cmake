# Shared compile settings and the one-library-per-folder helper.

set(QNK_DATA_DIR "${CMAKE_INSTALL_FULL_DATADIR}/qnk")

function(qnk_target_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(QNK_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  target_compile_definitions(${target} PRIVATE QT_NO_KEYWORDS QT_NO_CAST_FROM_BYTEARRAY)
endfunction()

# Sanitizers apply to everything, libraries and tests alike.
if(QNK_SANITIZE)
  foreach(s IN LISTS QNK_SANITIZE)
    add_compile_options(-fsanitize=${s})
    add_link_options(-fsanitize=${s})
  endforeach()
  add_compile_options(-fno-omit-frame-pointer -fno-sanitize-recover=undefined)
endif()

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
endfunction()
