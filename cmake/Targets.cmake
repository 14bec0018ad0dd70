# The packaged data that the programs read: art, sound, levels, strings and settings.
set(DATA_DIR ${PROJECT_BINARY_DIR}/data)
add_custom_target(data ALL)

# Lists the sources below the folders FOLDERS, leaving out those whose path matches EXCEPT.
function(collect_sources result)
  cmake_parse_arguments(ARG "" "EXCEPT" "FOLDERS" ${ARGN})
  list(TRANSFORM ARG_FOLDERS APPEND /*.cpp)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${ARG_FOLDERS})
  if(ARG_EXCEPT)
    list(FILTER sources EXCLUDE REGEX ${ARG_EXCEPT})
  endif()
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Most of a sanitized build goes into instrumenting the same templates for every file, so it compiles each folder as
# one. The private names of a folder's files must therefore differ.
function(join_folders_if_sanitized target)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ${SANITIZED} UNITY_BUILD_MODE GROUP)
  get_target_property(sources ${target} SOURCES)
  foreach(source IN LISTS sources)
    cmake_path(GET source PARENT_PATH folder)
    string(MAKE_C_IDENTIFIER "${target}/${folder}" group)
    set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group})
  endforeach()
endfunction()

# One layer of the program: it sees the layers in USES, and keeps the libraries in WRAPS to itself.
function(add_layer name)
  cmake_parse_arguments(ARG "" "EXCEPT" "FOLDERS;USES;WRAPS" ${ARGN})
  collect_sources(sources FOLDERS ${ARG_FOLDERS} EXCEPT ${ARG_EXCEPT})
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_WRAPS})
  join_folders_if_sanitized(${name})
endfunction()

# Makes the files in ARGN part of the packaged data.
function(add_data name)
  add_custom_target(data-${name} DEPENDS ${ARGN})
  if(NOT SANITIZED)
    add_dependencies(data data-${name})
  endif()
endfunction()

# A test program made of the sources below FOLDERS. Each test runs in a process of its own, with SANITIZED_ENVIRONMENT
# in a sanitized build.
function(add_test_program name)
  cmake_parse_arguments(ARG "" "EXCEPT" "FOLDERS;USES;SANITIZED_ENVIRONMENT" ${ARGN})
  collect_sources(sources FOLDERS ${ARG_FOLDERS} EXCEPT ${ARG_EXCEPT})
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_USES} GTest::gmock GTest::gtest_main)
  join_folders_if_sanitized(${name})
  if(SANITIZED)
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/Support/KeepLibrariesLoaded.cpp)
  endif()
  add_dependencies(${name} data)
  set(environment "")
  if(SANITIZED)
    set(environment ${ARG_SANITIZED_ENVIRONMENT})
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES PROPERTIES LABELS ${name} ENVIRONMENT "${environment}")
endfunction()
