# morvane_write_desktop_entry(TEMPLATE OUTPUT PROGRAM): the desktop entry, starting the program
# by its absolute path, so that it starts where the program's folder (/usr/games for one) is
# not on the PATH of the desktop. A path with a character the entry's command line reserves is
# quoted, as the desktop entry format asks.
function(morvane_write_desktop_entry template output program)
  set(exec "${program}")
  if(exec MATCHES "[ \t\n\"'\\><~|&;$*?#()`]")
    foreach(special "\\" "\"" "`" "$")
      string(REPLACE "${special}" "\\${special}" exec "${exec}")
    endforeach()
    set(exec "\"${exec}\"")
  endif()
  # The entry's own string escapes: a backslash is written twice, a percent sign too.
  string(REPLACE "\\" "\\\\" exec "${exec}")
  string(REPLACE "%" "%%" MORVANE_EXEC "${exec}")
  configure_file(${template} ${output} @ONLY)
endfunction()
