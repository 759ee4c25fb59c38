# Runs at install time (from install(CODE), or with -P): writes the desktop entry whose Exec= names
# the program where this installation puts it. The prefix is known only now: `cmake --install
# --prefix` changes it after configuring. DESTDIR is a staging folder and never part of a path
# written into a file; file(INSTALL) adds it to the destination only.
#
# In: QNK_DESKTOP_TEMPLATE  the entry with @QNK_INSTALLED_PROGRAM@
#     QNK_DESKTOP_STAGED    where to write the filled entry before installing it
#     QNK_DESKTOP_DIR       the folder the entry is installed into (without DESTDIR)
#     QNK_PROGRAM_PATH      the installed program's path (without DESTDIR)

# An Exec= value is a command line: a path holding a blank or another reserved character is
# quoted, and inside the quotes ", `, $ and \ are escaped; "%" starts a field code, so it is
# doubled. The entry's own string escaping then doubles every backslash once more.
function(qnk_desktop_exec_word out path)
  if(path MATCHES "[\n\r]")
    message(FATAL_ERROR "The program path cannot be written into a desktop entry (it holds a line break): ${path}")
  endif()
  string(REPLACE "%" "%%" word "${path}")
  if(word MATCHES "[ \t\"'\\\\><~|&;$*?#()`]")
    string(REPLACE "\\" "\\\\" word "${word}")
    string(REPLACE "\"" "\\\"" word "${word}")
    string(REPLACE "`" "\\`" word "${word}")
    string(REPLACE "$" "\\$" word "${word}")
    set(word "\"${word}\"")
    string(REPLACE "\\" "\\\\" word "${word}")
  endif()
  set(${out} "${word}" PARENT_SCOPE)
endfunction()

foreach(var IN ITEMS QNK_DESKTOP_TEMPLATE QNK_DESKTOP_STAGED QNK_DESKTOP_DIR QNK_PROGRAM_PATH)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "install_entry.cmake needs ${var}")
  endif()
endforeach()

qnk_desktop_exec_word(QNK_INSTALLED_PROGRAM "${QNK_PROGRAM_PATH}")
configure_file("${QNK_DESKTOP_TEMPLATE}" "${QNK_DESKTOP_STAGED}" @ONLY)
file(INSTALL DESTINATION "${QNK_DESKTOP_DIR}" TYPE FILE FILES "${QNK_DESKTOP_STAGED}")
