# The floors of the source tree: what each folder may include. Read by the floors test
# (tests/floors.cmake), which checks every include of the tree against it, and by the build
# (cmake/include_roots.cmake), which gives each target an include root holding only these.
#
# An allowed entry is a folder ("game/") or a single header ("platform/gfx/geometry.h").
# <below-hosts> stands for every platform folder that is not a host, <screens> marks a folder of
# ui/ that is not named here: each such folder is a screen and may include its own folder.
set(morvane_floor_tops base game save platform ui main content)
set(morvane_floor_hosts window headless browser)

set(morvane_floor_table
  "base          | base/"
  "game          | base/ game/"
  "save          | base/ game/ <below-hosts> save/"
  "platform/host | base/ <below-hosts> <own>"
  "platform      | base/ <below-hosts>"
  "ui/layout     | platform/gfx/geometry.h ui/layout/"
  "ui/draw       | base/ game/ <below-hosts> ui/draw/"
  "ui/words      | base/ game/ save/ <below-hosts> ui/words/"
  "ui/screen     | base/ game/ <below-hosts> ui/layout/ ui/draw/ ui/screen/"
  "ui/<screens>  | base/ game/ save/ <below-hosts> ui/layout/ ui/draw/ ui/words/ ui/screen/ <own>"
  "ui/session    | base/ game/ save/ <below-hosts> ui/layout/ ui/draw/ ui/words/ ui/screen/
                   ui/session/"
  "ui/shell      | base/ game/ save/ <below-hosts> ui/"
  "main          | base/ game/ save/ platform/ ui/ main/"
  "content       | base/ game/ save/ <below-hosts> ui/layout/ content/")

# morvane_floor_of(<tree> <folder> <out>): the floor of a folder of <tree> ("ui/desk",
# "platform/services/posix", "content/art"): <out>_name, the table's name for it ("ui/desk"),
# and <out>_allowed, what it may include as a list of entries. <out>_name is empty for a folder
# outside the floors.
function(morvane_floor_of tree folder out)
  string(REPLACE "/" ";" parts "${folder}")
  list(GET parts 0 top)
  set(name "")
  if(top IN_LIST morvane_floor_tops)
    set(name ${top})
    set(row ${top})
    if(top STREQUAL "platform" OR top STREQUAL "ui")
      list(LENGTH parts depth)
      if(depth LESS 2)
        set(name "")
      else()
        list(GET parts 1 sub)
        set(name ${top}/${sub})
        if(top STREQUAL "platform" AND sub IN_LIST morvane_floor_hosts)
          set(row platform/host)
        elseif(top STREQUAL "ui")
          set(row ui/${sub})
        endif()
      endif()
    endif()
  endif()
  set(allowed "")
  if(name)
    foreach(entry IN LISTS morvane_floor_table)
      string(REGEX MATCH "^([^ |]+) *\\| *(.*)$" matched "${entry}")
      if(CMAKE_MATCH_1 STREQUAL row)
        set(allowed "${CMAKE_MATCH_2}")
      endif()
    endforeach()
    if(NOT allowed AND top STREQUAL "ui")
      list(FILTER morvane_floor_table INCLUDE REGEX "^ui/<screens>")
      string(REGEX REPLACE "^[^|]*\\| *" "" allowed "${morvane_floor_table}")
    endif()
    string(REGEX REPLACE "[ \t\n]+" ";" allowed "${allowed}")
    file(GLOB platform_folders LIST_DIRECTORIES true RELATIVE ${tree}/platform ${tree}/platform/*)
    set(below_hosts "")
    foreach(sub IN LISTS platform_folders)
      if(IS_DIRECTORY ${tree}/platform/${sub} AND NOT sub IN_LIST morvane_floor_hosts)
        list(APPEND below_hosts platform/${sub}/)
      endif()
    endforeach()
    list(TRANSFORM allowed REPLACE "^<own>$" "${name}/")
    string(REPLACE "<below-hosts>" "${below_hosts}" allowed "${allowed}")
    list(FILTER allowed EXCLUDE REGEX "^$")
  endif()
  set(${out}_name "${name}" PARENT_SCOPE)
  set(${out}_allowed "${allowed}" PARENT_SCOPE)
endfunction()
