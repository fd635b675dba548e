# Writes SITE/sw.js from TEMPLATE with the list of the files it caches (FILES, comma-separated
# names in SITE), each with the SHA-256 of its contents, and a version made from them all; then
# compresses every file of the site with gzip -9 beside it (NAME.gz) for a host that sends them
# as they are. The page (index.html) is cached as the folder's address, ./, which is how a
# player opens it.
cmake_minimum_required(VERSION 3.20)
string(REPLACE "," ";" files "${FILES}")
list(SORT files)
set(all "")
set(entries "")
foreach(name ${files})
  file(SHA256 ${SITE}/${name} hash)
  string(APPEND all ${hash})
  if(name STREQUAL "index.html")
    set(name "./")
  endif()
  string(APPEND entries "\n  ['${name}', '${hash}'],")
endforeach()
string(SHA256 MORVANE_WEB_VERSION "${all}")
string(SUBSTRING ${MORVANE_WEB_VERSION} 0 16 MORVANE_WEB_VERSION)
set(MORVANE_WEB_FILES "${entries}\n")
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)

# What an earlier build left that this one does not serve goes, with every compressed copy.
file(GLOB present RELATIVE ${SITE} ${SITE}/*)
set(stale)
foreach(name ${present})
  if(name MATCHES "\\.gz$" OR (NOT name IN_LIST files AND NOT name STREQUAL "sw.js"))
    list(APPEND stale ${SITE}/${name})
  endif()
endforeach()
if(stale)
  file(REMOVE ${stale})
endif()
foreach(name ${files} sw.js)
  execute_process(COMMAND gzip -9 -n -c ${SITE}/${name} OUTPUT_FILE ${SITE}/${name}.gz
    RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "gzip failed on ${name}")
  endif()
endforeach()
