# What the sanitizer presets do to build sooner.
option(SANITIZED "Compile each folder as one file, and borrow the data of the release preset" OFF)
if(NOT SANITIZED)
  return()
endif()

# In a joined folder every source counts as a header, where private types would be a mistake.
add_compile_options(-Wno-subobject-linkage)

# The tools that make the data are many times slower under a sanitizer, and have tests of their own.
set(release_data ${PROJECT_SOURCE_DIR}/build/data)
file(MAKE_DIRECTORY ${release_data})
file(CREATE_LINK ${release_data} ${DATA_DIR} SYMBOLIC)
add_custom_target(release-data WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} COMMENT "Making the data with the release preset"
  COMMAND ${CMAKE_COMMAND} --preset release --log-level=WARNING
  COMMAND ${CMAKE_COMMAND} --build --preset release --target data)
add_dependencies(data release-data)
