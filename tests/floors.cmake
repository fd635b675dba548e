# The floors of the source tree as a test: each folder includes only its own floor and those
# below it. Run with cmake -DSOURCE_DIR=<tree> -P floors.cmake; it names every include that
# reaches up and fails.
#
# An include is watched when it names a top folder of the tree ("ui/...", "platform/...");
# a watched include must begin with one of its folder's allowed prefixes.
set(tops base game save platform ui main content)

set(below_screens "base/ game/ save/ platform/ ui/layout/ ui/draw/ ui/words/ ui/screen/")
set(floors
  "game|base/ game/"
  "ui/layout|platform/gfx/geometry.h ui/layout/"
  "ui/draw|base/ game/ platform/ ui/draw/"
  "ui/words|base/ game/ save/ ui/words/"
  "ui/screen|base/ game/ platform/ ui/layout/ ui/draw/ ui/screen/")
foreach(screen titles desk suspect reader arrest)
  list(APPEND floors "ui/${screen}|${below_screens} ui/${screen}/")
endforeach()
list(APPEND floors "ui/session|${below_screens} ui/session/")

list(JOIN tops "|" top_pattern)
set(failures 0)
foreach(floor IN LISTS floors)
  string(REPLACE "|" ";" parts "${floor}")
  list(GET parts 0 folder)
  list(GET parts 1 allowed)
  separate_arguments(allowed)
  file(GLOB_RECURSE files ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
  foreach(file IN LISTS files)
    file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"(${top_pattern})/")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*$" "\\1" included "${line}")
      set(ok FALSE)
      foreach(prefix IN LISTS allowed)
        string(FIND "${included}" "${prefix}" at)
        if(at EQUAL 0)
          set(ok TRUE)
        endif()
      endforeach()
      if(NOT ok)
        file(RELATIVE_PATH name ${SOURCE_DIR} ${file})
        list(JOIN allowed " " shown)
        message("${name} includes ${included}, above its floor (${folder} may include ${shown})")
        math(EXPR failures "${failures} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} include(s) reach above their floor")
endif()
