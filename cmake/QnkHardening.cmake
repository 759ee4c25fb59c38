# Hardening, as the distribution builds its packages: a stack protector, relocations made
# read-only and bound at start-up (relro, now), position-independent executables, format strings
# checked, and the C library's checked functions (_FORTIFY_SOURCE).
#
# The checked functions need optimisation (glibc warns, and with -Werror fails, without it) and
# stand in the sanitizers' way (AddressSanitizer intercepts those same functions), so only an
# optimised build without sanitizers gets them. The rest applies to every build, the tests' build
# included, so that the tests check the program they run.
option(QNK_HARDEN "Build with the distribution's hardening flags" ON)
if(QNK_HARDEN)
  include(CheckPIESupported)
  check_pie_supported()
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
  add_link_options(LINKER:-z,relro LINKER:-z,now)
  if(NOT QNK_SANITIZE AND NOT QNK_BUILD_FUZZERS)
    # A compiler may define the macro already, at another level.
    set(optimised $<CONFIG:Release,RelWithDebInfo,MinSizeRel>)
    add_compile_options($<${optimised}:-U_FORTIFY_SOURCE> $<${optimised}:-D_FORTIFY_SOURCE=2>)
  endif()
endif()
