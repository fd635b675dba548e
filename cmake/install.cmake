# The game installed like any Linux program (`cmake --install`) and as a Debian package
# (`cpack -G DEB`). The top-level CMakeLists.txt includes this before its folders, so that the
# version is there for them; the install rules wait until every target exists.
include(GNUInstallDirs)

set(MORVANE_APP_ID org.morvane.Morvane)
# The day this version was released, as the man page and the metainfo give it.
set(MORVANE_RELEASE_DATE 2026-12-16)
set(MORVANE_ICON_SIZES 16 24 32 48 64 128 256)
# Where the screenshots of this version are published on the web, for the software centre; the
# metainfo names none unless this is set (the data package carries the pictures to publish).
set(MORVANE_PUBLISHED_SCREENSHOTS "" CACHE STRING "Where the published screenshots of this version are found on the web")

# The version for the program to print: link morvane_version, then #include "version.h".
configure_file(${CMAKE_CURRENT_LIST_DIR}/version.h.in ${CMAKE_BINARY_DIR}/generated/version.h
               @ONLY)
add_library(morvane_version INTERFACE)
target_include_directories(morvane_version INTERFACE ${CMAKE_BINARY_DIR}/generated)

# Screenshots for the software centre: file name and caption, the first one shown first.
set(MORVANE_SCREENSHOTS
    "map|The map: the persons your agents watch and those seen with them today"
    "dispatch|A dispatch: what the watch team saw"
    "arrest|The warrant: name all four members of the cell"
    "title|The desk's front page")

macro(morvane_install_rules)
  set(dist ${CMAKE_SOURCE_DIR}/dist)
  set(dist_out ${CMAKE_BINARY_DIR}/dist)
  set(doc_dir ${CMAKE_INSTALL_DATAROOTDIR}/doc/morvane)
  set(shared_dir ${CMAKE_INSTALL_DATAROOTDIR}/morvane)

  # The screenshots, played headless by the built game on its built data folder.
  set(shot_files)
  set(MORVANE_SCREENSHOTS_XML)
  set(shot_type default)
  foreach(entry ${MORVANE_SCREENSHOTS})
    string(REPLACE "|" ";" entry "${entry}")
    list(GET entry 0 shot)
    list(GET entry 1 caption)
    list(APPEND shot_files ${dist_out}/screenshots/${shot}.png)
    string(APPEND MORVANE_SCREENSHOTS_XML
           "    <screenshot type=\"${shot_type}\">\n"
           "      <caption>${caption}</caption>\n"
           "      <image type=\"source\" width=\"240\" height=\"320\">"
           "${MORVANE_PUBLISHED_SCREENSHOTS}/${shot}.png</image>\n"
           "    </screenshot>\n")
    set(shot_type extra)
  endforeach()
  if(MORVANE_PUBLISHED_SCREENSHOTS)
    string(STRIP "${MORVANE_SCREENSHOTS_XML}" MORVANE_SCREENSHOTS_XML)
    set(MORVANE_SCREENSHOTS_XML "  <screenshots>\n    ${MORVANE_SCREENSHOTS_XML}\n  </screenshots>")
  else()
    set(MORVANE_SCREENSHOTS_XML "")
  endif()
  add_custom_command(
    OUTPUT ${shot_files}
    COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:morvane> -DSCRIPT=${dist}/screenshots.txt
            -DDATA_DIR=${MORVANE_DATA_DIR} -DOUT_DIR=${dist_out}/screenshots
            -P ${CMAKE_SOURCE_DIR}/cmake/play_screenshots.cmake
    DEPENDS morvane ${dist}/screenshots.txt ${CMAKE_SOURCE_DIR}/cmake/play_screenshots.cmake
    COMMENT "Playing the screenshots of the software centre"
    VERBATIM)
  add_custom_target(morvane_screenshots ALL DEPENDS ${shot_files})
  foreach(data_target morvane_text_content morvane_art_data morvane_fonts)
    if(TARGET ${data_target})
      add_dependencies(morvane_screenshots ${data_target})
    endif()
  endforeach()

  # The man page, compressed as Debian installs man pages.
  configure_file(${dist}/morvane.6.in ${dist_out}/morvane.6 @ONLY)
  configure_file(${dist}/${MORVANE_APP_ID}.metainfo.xml.in
                 ${dist_out}/${MORVANE_APP_ID}.metainfo.xml @ONLY)
  set(gzipped ${dist_out}/morvane.6.gz ${dist_out}/changelog.gz)
  add_custom_command(
    OUTPUT ${gzipped}
    COMMAND gzip -9nkf ${dist_out}/morvane.6
    COMMAND ${CMAKE_COMMAND} -E copy ${dist}/changelog ${dist_out}/changelog
    COMMAND gzip -9nkf ${dist_out}/changelog
    DEPENDS ${dist_out}/morvane.6 ${dist}/changelog
    VERBATIM)
  add_custom_target(morvane_docs ALL DEPENDS ${gzipped})

  # Two parts, as two Debian packages: the program, and the data folder it reads, which is
  # the same on every architecture. A plain install installs both.
  install(TARGETS morvane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT program)
  # The desktop entry names the program by the absolute path it is installed at, which the
  # install prefix decides only at install time.
  install(CODE "
    include(${CMAKE_SOURCE_DIR}/cmake/desktop_entry.cmake)
    set(bin_dir \"${CMAKE_INSTALL_BINDIR}\")
    if(NOT IS_ABSOLUTE \"\${bin_dir}\")
      set(bin_dir \"\${CMAKE_INSTALL_PREFIX}/\${bin_dir}\")
    endif()
    morvane_write_desktop_entry(${dist}/${MORVANE_APP_ID}.desktop.in
                                ${dist_out}/${MORVANE_APP_ID}.desktop \"\${bin_dir}/morvane\")"
    COMPONENT program)
  install(FILES ${dist_out}/${MORVANE_APP_ID}.desktop
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications COMPONENT program)
  install(FILES ${dist_out}/${MORVANE_APP_ID}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo COMPONENT program)
  foreach(size ${MORVANE_ICON_SIZES})
    set(icon_dir icons/hicolor/${size}x${size}/apps)
    install(FILES ${CMAKE_BINARY_DIR}/${icon_dir}/${MORVANE_APP_ID}.png
            DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/${icon_dir} COMPONENT program)
  endforeach()
  install(FILES ${dist_out}/morvane.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6
          COMPONENT program)
  install(FILES ${dist}/copyright ${dist_out}/changelog.gz DESTINATION ${doc_dir}
          COMPONENT program)
  install(DIRECTORY ${MORVANE_DATA_DIR}/ DESTINATION ${shared_dir}/data COMPONENT data)
  install(FILES ${shot_files} DESTINATION ${shared_dir}/screenshots COMPONENT data)
  # Only in the packages: the data package's own copy of the documents every Debian package
  # carries, and what lintian is told to accept in a package (dist/lintian/PACKAGE), with the
  # reasons.
  install(FILES ${dist}/copyright ${dist_out}/changelog.gz
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/morvane-data COMPONENT data EXCLUDE_FROM_ALL)
  file(GLOB overrides ${dist}/lintian/*)
  foreach(file ${overrides})
    get_filename_component(package ${file} NAME)
    set(component program)
    if(package STREQUAL morvane-data)
      set(component data)
    endif()
    install(FILES ${file} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides
            COMPONENT ${component} EXCLUDE_FROM_ALL)
  endforeach()

  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGE_NAME morvane)
  set(CPACK_PACKAGE_VENDOR "The Morvane developers")
  set(CPACK_PACKAGE_CONTACT "The Morvane developers <developers@morvane.org>")
  # Each package's description, its summary first: CPack would put a shared summary on both.
  set(about
      "You run a counter-terrorism desk: each of 22 missions hides a cell of four\n"
      "among 76 persons of one European country. Place 16 agents as watchers or\n"
      "diggers, advance one day at a time, read the memos and dispatches, and order\n"
      "the arrest of all four before the attacker strikes.")
  string(CONCAT CPACK_DEBIAN_PROGRAM_DESCRIPTION
         "counter-terrorism investigation game\n" ${about})
  string(CONCAT CPACK_DEBIAN_DATA_DESCRIPTION
         "counter-terrorism investigation game - data\n" ${about} "\n\n"
         "This package holds the game's pictures, sounds, text and fonts.")
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_DEB_COMPONENT_INSTALL ON)
  set(CPACK_COMPONENTS_ALL program data)
  set(CPACK_DEBIAN_PACKAGE_SOURCE morvane)
  set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME morvane)
  set(CPACK_DEBIAN_DATA_PACKAGE_NAME morvane-data)
  set(CPACK_DEBIAN_DATA_PACKAGE_ARCHITECTURE all)
  set(CPACK_DEBIAN_PROGRAM_PACKAGE_DEPENDS "morvane-data (= ${PROJECT_VERSION})")
  set(CPACK_DEBIAN_PROGRAM_PACKAGE_SHLIBDEPS ON)
  # dpkg-shlibdeps adds libspeechd2, the voice's library; the voice itself, the
  # speech-dispatcher service, is only recommended, as the game plays the same without it; so
  # is libdecor's plugin, which draws the window's title bar on a Wayland desktop that leaves
  # that to the program (GNOME's).
  set(CPACK_DEBIAN_PROGRAM_PACKAGE_RECOMMENDS "speech-dispatcher, libdecor-0-plugin-1-cairo")
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION games)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
  # Debian keeps games in /usr/games, and strips what a program needs not at run time.
  set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/deb_layout.cmake)
  set(CPACK_MORVANE_STRIP ${CMAKE_STRIP})
  set(CPACK_MORVANE_DESKTOP_ENTRY ${dist}/${MORVANE_APP_ID}.desktop.in|${MORVANE_APP_ID}.desktop)
  include(CPack)
endmacro()
cmake_language(DEFER CALL morvane_install_rules)
