# Module conventions: every folder's sources (*.cpp) form one library, every
# *_test.cpp beside them goes into one GoogleTest program registered with CTest.
# Files are globbed, so adding a source needs no edit of a CMakeLists.txt.

function(px_sources dir out_src out_tests)
  file(GLOB _all CONFIGURE_DEPENDS "${dir}/*.cpp")
  set(_src "")
  set(_tests "")
  foreach(f IN LISTS _all)
    if(f MATCHES "_test\\.cpp$")
      list(APPEND _tests "${f}")
    elseif(NOT f MATCHES "_(fuzz|bench|main)\\.cpp$")
      list(APPEND _src "${f}")
    endif()
  endforeach()
  set(${out_src} "${_src}" PARENT_SCOPE)
  set(${out_tests} "${_tests}" PARENT_SCOPE)
endfunction()

# Every test runs with the leak check's suppressions (cmake/lsan.supp).
set(PX_TEST_PROPERTIES ENVIRONMENT "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/cmake/lsan.supp")

# Test program for the *_test.cpp files of a folder.
function(px_tests name tests)
  if(tests)
    add_executable(${name} ${tests})
    target_link_libraries(${name} PRIVATE ${ARGN} px_testsupport GTest::gmock GTest::gtest_main)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
    target_compile_definitions(${name} PRIVATE PX_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    gtest_discover_tests(${name} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} DISCOVERY_TIMEOUT 60
                         PROPERTIES ${PX_TEST_PROPERTIES})
  endif()
endfunction()

# px_module(<folder> [DEPENDS libs...] [TESTS_LINK libs...]) builds static
# library px_<folder>; its tests link it and the test support they include.
function(px_module folder)
  cmake_parse_arguments(PX "" "" "DEPENDS;TESTS_LINK" ${ARGN})
  px_sources(${CMAKE_CURRENT_SOURCE_DIR} _src _tests)
  if(_src)
    add_library(px_${folder} STATIC ${_src})
    target_include_directories(px_${folder} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(px_${folder} PUBLIC ${PX_DEPENDS})
  else()
    add_library(px_${folder} INTERFACE)
    target_include_directories(px_${folder} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(px_${folder} INTERFACE ${PX_DEPENDS})
  endif()
  px_tests(${folder}_tests "${_tests}" px_${folder} ${PX_TESTS_LINK})
endfunction()

# px_fuzzer(<name> <source> SEEDS <folder> LIBS <libs...>): with -DPX_FUZZ=ON
# (clang; see ./pelorin.sh fuzz) the libFuzzer program <name>; in every other
# build the replay program <name without _fuzz>_replay, which runs inputs
# once each through the same source, and a test that replays the seeds (a
# folder of the source tree) with it. Both read the bundled data of the
# source tree.
function(px_fuzzer name source)
  cmake_parse_arguments(PX "" "SEEDS" "LIBS" ${ARGN})
  if(PX_FUZZ)
    add_executable(${name} ${source})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  else()
    string(REGEX REPLACE "_fuzz$" "_replay" replay ${name})
    set(name ${replay})
    add_executable(${name} ${source} ${PROJECT_SOURCE_DIR}/fuzz/FuzzReplay_main.cpp)
    add_test(NAME ${name} COMMAND ${name} ${PX_SEEDS} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    set_tests_properties(${name} PROPERTIES ${PX_TEST_PROPERTIES})
  endif()
  target_link_libraries(${name} PRIVATE ${PX_LIBS} px_testsupport)
  target_compile_definitions(${name} PRIVATE PX_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
endfunction()
