# Each target compiles against an include root that holds only what its folder's floor
# (cmake/floors.cmake) allows: a folder of the build tree, include-roots/<floor>/, of links to
# the source folders and headers of the floor. An include that reaches above its floor then
# fails to compile, as it fails the floors test. Targets outside the floors (the tests, the
# benchmarks, the fuzz targets) see the whole source tree.
include(${CMAKE_CURRENT_LIST_DIR}/floors.cmake)

set(MORVANE_INCLUDE_ROOTS ${CMAKE_BINARY_DIR}/include-roots)

# morvane_include_root(<folder> <out>): the include root of a source folder ("ui/desk",
# "content/art"), made at its first use in each configure run.
function(morvane_include_root folder out)
  set(${out} ${CMAKE_SOURCE_DIR} PARENT_SCOPE)
  if(NOT folder)
    return()
  endif()
  morvane_floor_of(${CMAKE_SOURCE_DIR} ${folder} floor)
  if(NOT floor_name)
    return()
  endif()
  string(REPLACE "/" "-" name ${floor_name})
  set(root ${MORVANE_INCLUDE_ROOTS}/${name})
  get_property(made GLOBAL PROPERTY morvane_include_root_${name})
  if(NOT made)
    file(REMOVE_RECURSE ${root})
    foreach(entry IN LISTS floor_allowed)
      string(REGEX REPLACE "/$" "" entry ${entry})
      if(EXISTS ${CMAKE_SOURCE_DIR}/${entry})
        get_filename_component(parent ${root}/${entry} DIRECTORY)
        file(MAKE_DIRECTORY ${parent})
        file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${entry} ${root}/${entry} SYMBOLIC)
      endif()
    endforeach()
    set_property(GLOBAL PROPERTY morvane_include_root_${name} TRUE)
  endif()
  set(${out} ${root} PARENT_SCOPE)
endfunction()

# morvane_include_roots(<source dir>): gives every compiled target of the folder and the folders
# below it its root. Called once the whole build is declared.
function(morvane_include_roots dir)
  file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${dir})
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      morvane_include_root("${folder}" root)
      target_include_directories(${target} PRIVATE ${root})
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    morvane_include_roots(${sub})
  endforeach()
endfunction()
