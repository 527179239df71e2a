# The build compiles each target's files in batches (CMAKE_UNITY_BUILD): the
# system and test-framework headers are then read once per batch instead of
# once per file, which makes a cold build several times faster. The X11
# headers define plain-word macros (None, Status, Always, Screen) that would
# leak into every later file of a batch, so a file including them compiles
# on its own.
function(quill_isolate_x11_sources)
  quill_collect_targets(${PROJECT_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    quill_compiled_sources(${target} sources)
    foreach(source IN LISTS sources)
      if(NOT source MATCHES "\\.cpp$")
        continue()
      endif()
      file(STRINGS ${source} x11 REGEX "^#include <X11/" LIMIT_COUNT 1)
      if(x11)
        set_source_files_properties(${source} TARGET_DIRECTORY ${target}
                                    PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
      endif()
    endforeach()
  endforeach()
endfunction()
