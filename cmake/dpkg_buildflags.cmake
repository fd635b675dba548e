# The compiler and linker flags Debian builds its packages with (dpkg-buildflags): stack
# protector, fortified C library calls, format checks, read-only relocations bound at start-up.
# With every hardening feature unless DEB_BUILD_MAINT_OPTIONS asks for others. CMake reads no
# CPPFLAGS of its own, so the preprocessor's flags join the compiler's here. They come first on
# the command line, so that the build type's optimisation level wins over their -O2.
find_program(DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
if(NOT DEFINED ENV{DEB_BUILD_MAINT_OPTIONS})
  set(ENV{DEB_BUILD_MAINT_OPTIONS} hardening=+all)
endif()

function(morvane_dpkg_flags out)
  set(all "")
  foreach(kind ${ARGN})
    # Run from the source folder, so that file names in the program are relative to it.
    execute_process(COMMAND ${DPKG_BUILDFLAGS} --get ${kind}
                    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
                    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
                    COMMAND_ERROR_IS_FATAL ANY)
    string(APPEND all " ${flags}")
  endforeach()
  set(${out} ${all} PARENT_SCOPE)
endfunction()

morvane_dpkg_flags(compile_flags CPPFLAGS CXXFLAGS)
morvane_dpkg_flags(link_flags LDFLAGS)
string(PREPEND CMAKE_C_FLAGS "${compile_flags} ")
string(PREPEND CMAKE_CXX_FLAGS "${compile_flags} ")
foreach(kind EXE SHARED MODULE)
  string(PREPEND CMAKE_${kind}_LINKER_FLAGS "${link_flags} ")
endforeach()
message(STATUS "Debian's build flags:${compile_flags}${link_flags}")
