# Hardening, as the distribution builds its packages: a stack protector, probes that keep a large
# stack frame from jumping over the guard page (stack clash), on x86 the control-flow markers
# (indirect branch targets and shadow stack), relocations made read-only and bound at start-up
# (relro, now), position-independent executables, format strings checked, and the C library's
# checked functions (_FORTIFY_SOURCE).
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
  # Each flag only where the compiler has it: an older compiler still builds, without it.
  include(CheckCXXCompilerFlag)
  check_cxx_compiler_flag(-fstack-clash-protection QNK_HAVE_STACK_CLASH_PROTECTION)
  if(QNK_HAVE_STACK_CLASH_PROTECTION)
    add_compile_options(-fstack-clash-protection)
  endif()
  if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64|i[3-6]86|x86)$")
    check_cxx_compiler_flag(-fcf-protection QNK_HAVE_CF_PROTECTION)
    if(QNK_HAVE_CF_PROTECTION)
      add_compile_options(-fcf-protection)
    endif()
  endif()
  add_link_options(LINKER:-z,relro LINKER:-z,now)
  if(NOT QNK_SANITIZE AND NOT QNK_BUILD_FUZZERS)
    # A compiler may define the macro already, at another level.
    set(optimised $<CONFIG:Release,RelWithDebInfo,MinSizeRel>)
    add_compile_options($<${optimised}:-U_FORTIFY_SOURCE> $<${optimised}:-D_FORTIFY_SOURCE=2>)
  endif()
endif()
