# Packs the data folder DATA into SITE/data.data + SITE/data.js with emscripten's file packager
# (PACKAGER), so that the same data gives the same bytes, wherever the build folder lies: the
# files go in by name, sorted (a folder's own order differs between file systems), the package
# is named relative to the site, and the package's id, random otherwise, is made from its bytes.
file(GLOB_RECURSE files RELATIVE ${DATA} LIST_DIRECTORIES false ${DATA}/*)
if(NOT files)
  message(FATAL_ERROR "The data folder ${DATA} is empty: build the desktop data first")
endif()
list(SORT files)
set(preload)
foreach(name ${files})
  string(REPLACE "@" "@@" name ${name})  # the packager's escape for a name's own @
  list(APPEND preload ${DATA}/${name}@/data/${name})
endforeach()
execute_process(
  COMMAND ${PACKAGER} data.data --preload ${preload} --js-output=data.js
  WORKING_DIRECTORY ${SITE}
  RESULT_VARIABLE failed
  OUTPUT_QUIET)
if(failed)
  message(FATAL_ERROR "The file packager failed on ${DATA}")
endif()

file(SHA256 ${SITE}/data.data hash)
string(REGEX REPLACE "^(........)(....)(....)(....)(............).*$" "\\1-\\2-\\3-\\4-\\5" id
  ${hash})
file(READ ${SITE}/data.js js)
string(REGEX REPLACE "\"package_uuid\": \"[-0-9a-f]+\"" "\"package_uuid\": \"${id}\"" js "${js}")
# The packager writes a script for a global Module; the page imports it as a module instead,
# calling it with the program's object before the program starts.
file(WRITE ${SITE}/data.js "export default function joinData(Module) {\n${js}\n}\n")
