# castaway_library(NAME DIR DEPS ...): a static library from every .cpp under DIR (header-only while
# DIR holds none). Later layers list the earlier ones they use in DEPS. A folder that does not exist
# or a dependency that is not a library defined before is a configure error. The desktop backends
# (folders gl/ and sdl/) are left out: they form the platform_desktop library.
function(castaway_library name dir)
  cmake_parse_arguments(A "" "" "DEPS" ${ARGN})
  if(NOT IS_DIRECTORY ${PROJECT_SOURCE_DIR}/${dir})
    message(FATAL_ERROR "castaway_library(${name}): the folder ${dir} does not exist")
  endif()
  foreach(d IN LISTS A_DEPS)
    if(NOT TARGET ${d})
      message(FATAL_ERROR "castaway_library(${name}): unknown dependency ${d} (define it before ${name})")
    endif()
  endforeach()
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
  list(FILTER srcs EXCLUDE REGEX "/platform/.*/(gl|sdl)/")
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC castaway_options ${A_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE castaway_options ${A_DEPS})
  endif()
endfunction()

# castaway_test(NAME DIR DEPS ...): one GoogleTest program from every .cpp under DIR, run by CTest.
function(castaway_test name dir)
  cmake_parse_arguments(A "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  foreach(d IN LISTS A_DEPS)
    if(NOT TARGET ${d})
      message(FATAL_ERROR "castaway_test(${name}): unknown dependency ${d}")
    endif()
  endforeach()
  add_executable(${name} ${srcs})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${A_DEPS} castaway_test_support GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "CASTAWAY_DATA_ROOT=${PROJECT_SOURCE_DIR}/data")
  # A parameterised test's row without a printer shows up in CTest as raw bytes and pointer values;
  # every row type prints as its name.
  add_test(NAME ${name}.readable_test_names
           COMMAND sh -c "! \"$0\" --gtest_list_tests | grep 'byte object'" $<TARGET_FILE:${name}>)
endfunction()
