# The build compiles each target's files in batches (CMAKE_UNITY_BUILD): the
# system and test-framework headers are then read once per batch instead of
# once per file, which makes a cold build several times faster. The X11
# headers define plain-word macros (None, Status, Always, Screen) that would
# leak into every later file of a batch, so a file including them compiles
# on its own.
function(quill_isolate_x11_sources directory)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    foreach(source IN LISTS sources)
      if(NOT source MATCHES "\\.cpp$")
        continue()
      endif()
      if(NOT IS_ABSOLUTE ${source})
        set(source ${source_dir}/${source})
      endif()
      file(STRINGS ${source} x11 REGEX "^#include <X11/" LIMIT_COUNT 1)
      if(x11)
        set_source_files_properties(${source} TARGET_DIRECTORY ${target}
                                    PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
      endif()
    endforeach()
  endforeach()
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    quill_isolate_x11_sources(${subdirectory})
  endforeach()
endfunction()
