# Packs the data folder and writes the service worker again, into a second folder at another
# path, and compares them with the site's: the same data and program give the same bytes, so an
# unchanged rebuild keeps the worker's version and a returning player downloads nothing.
#
#   cmake -DSITE=DIR -DDATA=DIR -DPACKAGER=FILE -DSOURCES=platform/browser -DWORK=DIR -P same_site.cmake
cmake_minimum_required(VERSION 3.20)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/again)
set(again ${WORK}/again)

# The worker's files, from the site's own worker; those the build copies or links are taken as
# they are.
file(STRINGS ${SITE}/sw.js entries REGEX "^  \\['[^']+', '[0-9a-f]+'\\],$")
set(files)
foreach(entry ${entries})
  string(REGEX REPLACE "^  \\['([^']+)'.*$" "\\1" name "${entry}")
  if(name STREQUAL "./")
    set(name index.html)
  endif()
  list(APPEND files ${name})
  if(NOT name MATCHES "^data\\.(js|data)$")
    file(COPY ${SITE}/${name} DESTINATION ${again})
  endif()
endforeach()
if(NOT "data.data" IN_LIST files OR NOT "game.wasm" IN_LIST files)
  message(FATAL_ERROR "The worker of ${SITE} lists no data package or program: ${files}")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -DDATA=${DATA} -DSITE=${again} -DPACKAGER=${PACKAGER}
  -P ${SOURCES}/pack_data.cmake RESULT_VARIABLE failed)
if(NOT failed)
  string(REPLACE ";" "," list "${files}")
  execute_process(COMMAND ${CMAKE_COMMAND} -DSITE=${again} -DFILES=${list}
    -DTEMPLATE=${SOURCES}/sw.js -P ${SOURCES}/version_worker.cmake RESULT_VARIABLE failed)
endif()
if(failed)
  message(FATAL_ERROR "Packing the data or writing the worker failed")
endif()

set(differ)
foreach(name data.data data.js sw.js data.data.gz sw.js.gz)
  file(SHA256 ${SITE}/${name} was)
  file(SHA256 ${again}/${name} now)
  if(NOT was STREQUAL now)
    list(APPEND differ ${name})
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
if(differ)
  message(FATAL_ERROR "A second build differs from the site in: ${differ}")
endif()
message(STATUS "A second build gives the same data package and worker")
