# Run by CPack on its staged tree before it builds the Debian package: the program moves from
# usr/bin to usr/games, where Debian keeps games.
set(staged ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr)
if(EXISTS ${staged}/bin/morvane)
  file(MAKE_DIRECTORY ${staged}/games)
  file(RENAME ${staged}/bin/morvane ${staged}/games/morvane)
  file(GLOB left ${staged}/bin/*)
  if(NOT left)
    file(REMOVE_RECURSE ${staged}/bin)
  endif()
endif()
