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

# golf_add_fuzz(<name> SOURCE <file> LIBS ... CORPUS <dir>)
# With GOLF_FUZZ (clang) it is a libFuzzer program; otherwise the same entry point is linked
# with a small driver that replays every file of the corpus, registered as a normal test.
function(golf_add_fuzz name)
  cmake_parse_arguments(F "" "SOURCE;CORPUS" "LIBS" ${ARGN})
  add_executable(${name} ${F_SOURCE})
  golf_warnings(${name})
  target_link_libraries(${name} PRIVATE ${F_LIBS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  if(GOLF_FUZZ AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  else()
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/fuzz/CorpusDriver.cpp)
    add_test(NAME ${name}.corpus COMMAND ${name} ${F_CORPUS})
  endif()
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
# Leaks inside the GL driver are suppressed by tests/render/lsan.supp; the environment is set on
# the discovered tests by a file CTest reads after the discovery file, since a list-valued
# ENVIRONMENT would be split by the discovery script.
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
    "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/render/lsan.supp:print_suppressions=0")
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/${name}_env.cmake
    "set_tests_properties(\${${name}_TESTS} PROPERTIES ENVIRONMENT \"${env}\")\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${CMAKE_CURRENT_BINARY_DIR}/${name}_env.cmake)
endfunction()
