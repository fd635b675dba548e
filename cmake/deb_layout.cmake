# Run by CPack on its staged trees, one a package, before it builds the Debian packages: the
# program moves from usr/bin to usr/games, where Debian keeps games, and the desktop entry
# follows it; the program loses its symbols and the sections that only say which compiler
# made it, as Debian strips programs.
include(${CMAKE_CURRENT_LIST_DIR}/desktop_entry.cmake)
file(GLOB programs ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/usr/bin/morvane)
foreach(program ${programs})
  get_filename_component(staged ${program} DIRECTORY)
  get_filename_component(staged ${staged} DIRECTORY)
  file(MAKE_DIRECTORY ${staged}/games)
  file(RENAME ${program} ${staged}/games/morvane)
  file(GLOB left ${staged}/bin/*)
  if(NOT left)
    file(REMOVE_RECURSE ${staged}/bin)
  endif()
  execute_process(
    COMMAND ${CPACK_MORVANE_STRIP} --remove-section=.comment --remove-section=.note
            ${staged}/games/morvane
    COMMAND_ERROR_IS_FATAL ANY)
  string(REPLACE "|" ";" entry "${CPACK_MORVANE_DESKTOP_ENTRY}")
  list(GET entry 0 template)
  list(GET entry 1 name)
  morvane_write_desktop_entry(${template} ${staged}/share/applications/${name} /usr/games/morvane)
endforeach()
