# Writes OUT (a header) with the source the program is built from and the build type; rewritten
# only when they change, so an unchanged tree rebuilds nothing.
#   cmake -DSRC=<source dir> -DOUT=<header> -DTYPE=<build type> -P BuildId.cmake
set(id "")
find_program(GIT git)
if(GIT)
  execute_process(COMMAND ${GIT} -C "${SRC}" rev-parse --short=12 HEAD OUTPUT_VARIABLE id
                  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  execute_process(COMMAND ${GIT} -C "${SRC}" status --porcelain --untracked-files=no OUTPUT_VARIABLE dirty
                  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(id AND dirty)
    set(id "${id}-changed")
  endif()
endif()
if(NOT id)
  set(id "unknown")
endif()
if(NOT TYPE)
  set(TYPE "none")
endif()
set(text "// Written by host/desktop/BuildId.cmake at build time.\n#pragma once\n#define GOLF_SOURCE_ID \"${id}\"\n#define GOLF_BUILD_TYPE \"${TYPE}\"\n")
set(old "")
if(EXISTS "${OUT}")
  file(READ "${OUT}" old)
endif()
if(NOT old STREQUAL text)
  file(WRITE "${OUT}" "${text}")
endif()
