# golf_add_test(<name> [ASSETS] SOURCES ... LIBS ...): one GoogleTest program registered with
# CTest; ASSETS builds the generated assets first (tests that load the game's sheets).
# The two directories travel as separate properties: a list in one ENVIRONMENT value would be
# split by the discovery script.
function(golf_add_test name)
  cmake_parse_arguments(T "ASSETS" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  golf_warnings(${name})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest_main GTest::gmock)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  if(T_ASSETS AND TARGET assets)
    add_dependencies(${name} assets)
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "GOLF_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
               ENVIRONMENT_MODIFICATION "GOLF_BUILD_DIR=set:${PROJECT_BINARY_DIR}")
endfunction()

if(GOLF_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(WARNING "GOLF_FUZZ needs clang: the fuzz targets only replay their corpus")
  endif()
  file(WRITE ${PROJECT_BINARY_DIR}/fuzz_targets.txt "")
endif()

# golf_add_fuzz(<name> SOURCE <file> LIBS ... CORPUS <dir>... [FINDINGS <dir>])
# With GOLF_FUZZ (clang) it is a libFuzzer program; otherwise the same entry point is linked
# with a small driver that replays every file of the corpus, registered as a normal test.
# FINDINGS is the committed folder where scripts/fuzz.sh keeps inputs that found a fault (the
# first CORPUS folder by default); it is replayed too once it exists.
function(golf_add_fuzz name)
  cmake_parse_arguments(F "" "SOURCE;FINDINGS" "LIBS;CORPUS" ${ARGN})
  if(NOT F_FINDINGS)
    list(GET F_CORPUS 0 F_FINDINGS)
  endif()
  set(replay ${F_CORPUS})
  if(EXISTS ${F_FINDINGS} AND NOT F_FINDINGS IN_LIST replay)
    list(APPEND replay ${F_FINDINGS})
  endif()
  add_executable(${name} ${F_SOURCE})
  golf_warnings(${name})
  target_link_libraries(${name} PRIVATE ${F_LIBS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  if(GOLF_FUZZ AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    foreach(lib ${F_LIBS})
      golf_fuzz_instrument(${lib})
    endforeach()
    # One line per target for scripts/fuzz.sh: name, program, findings folder, corpus folders.
    file(APPEND ${PROJECT_BINARY_DIR}/fuzz_targets.txt
      "${name}|${CMAKE_CURRENT_BINARY_DIR}/${name}|${F_FINDINGS}|${F_CORPUS}\n")
  else()
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/fuzz/CorpusDriver.cpp)
    add_test(NAME ${name}.corpus COMMAND ${name} ${replay})
  endif()
endfunction()

# libFuzzer sees only code compiled with coverage: every library of ours that a fuzz target
# reaches, directly or through other libraries, gets -fsanitize=fuzzer-no-link. Imported and
# header-only libraries have no code of ours to compile.
function(golf_fuzz_instrument target)
  if(NOT TARGET ${target})
    return()
  endif()
  get_property(done GLOBAL PROPERTY GOLF_FUZZ_INSTRUMENTED)
  if(target IN_LIST done)
    return()
  endif()
  set_property(GLOBAL APPEND PROPERTY GOLF_FUZZ_INSTRUMENTED ${target})
  get_target_property(imported ${target} IMPORTED)
  if(imported)
    return()
  endif()
  get_target_property(type ${target} TYPE)
  set(deps "")
  if(type MATCHES "^(STATIC|SHARED|OBJECT)_LIBRARY$")
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link)
    get_target_property(deps ${target} LINK_LIBRARIES)
  endif()
  get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
  foreach(dep ${deps} ${interface})
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" dep "${dep}")
    if(NOT dep MATCHES "NOTFOUND$")
      golf_fuzz_instrument(${dep})
    endif()
  endforeach()
endfunction()

# Adds every subfolder that has a CMakeLists.txt, so each subsystem keeps its own list.
function(golf_add_subfolders)
  file(GLOB children RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# golf_add_render_test(<name> SOURCES ... LIBS ...): a GoogleTest program drawing with real GL
# offscreen (the SDL/GLES2 backend, the GL test helpers of tests/render). Nothing without eng_sdl.
# These draw the whole game through Mesa, which loads libraries with their own thread-local
# storage; LeakSanitizer's end-of-run scan can crash on a dynamic TLS block of theirs, depending
# on where the build folder lies (seen with the same code in one folder and not in another), so
# leak checking is off here. The game's code is leak-checked by every headless test; the engine's
# own render tests (tests/render) keep it, with the driver's leaks suppressed by lsan.supp. The
# environment is set on the discovered tests by a file CTest reads after the discovery file,
# since a list-valued ENVIRONMENT would be split by the discovery script.
function(golf_add_render_test name)
  if(NOT TARGET eng_sdl)
    return()
  endif()
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES} ${PROJECT_SOURCE_DIR}/tests/render/GlTestSupport.cpp)
  golf_warnings(${name})
  target_link_libraries(${name} PRIVATE ${T_LIBS} eng_sdl eng SDL2::SDL2 golf_stb ${CMAKE_DL_LIBS}
    GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  if(TARGET assets)
    add_dependencies(${name} assets)
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
  set(env
    "GOLF_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
    "GOLF_BUILD_DIR=${PROJECT_BINARY_DIR}"
    "SDL_AUDIODRIVER=dummy"
    "ASAN_OPTIONS=detect_leaks=0")
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/${name}_env.cmake
    "set_tests_properties(\${${name}_TESTS} PROPERTIES ENVIRONMENT \"${env}\")\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${CMAKE_CURRENT_BINARY_DIR}/${name}_env.cmake)
endfunction()
