# The layer check: every file may include only headers of the libraries its
# program or library links, directly or through their dependencies. The
# libraries and their declared dependencies come from quill_library; what
# every other target links comes from its link lines. This file writes them
# out once the whole build is described; cmake/layer_check.cmake reads them,
# the sources and the README's layout section, and fails on any difference.

# Rules the design keeps whatever the link lines say: "a:b" means a must not
# reach b. The window framework and the board know nothing of each other,
# nothing below the application knows it, the renderer knows no game and the
# effects know no board.
set(QUILL_LAYER_RULES
    quill_gui:quill_lumo quill_lumo:quill_gui quill_lumo:quill_lumo_gui
    quill_render:quill_game quill_render:quill_lumo quill_effects:quill_lumo)

# Everything target links, itself included, through every level of its
# dependencies; build-only wrappers ($<LINK_ONLY:...>) count as links.
function(quill_link_closure target out)
  set(seen ${target})
  set(queue ${target})
  while(queue)
    list(POP_FRONT queue current)
    if(NOT TARGET ${current})
      continue()
    endif()
    get_target_property(type ${current} TYPE)
    get_target_property(imported ${current} IMPORTED)
    if(type STREQUAL "INTERFACE_LIBRARY" OR imported)
      get_target_property(links ${current} INTERFACE_LINK_LIBRARIES)
    else()
      get_target_property(links ${current} LINK_LIBRARIES)
    endif()
    foreach(link IN LISTS links)
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
      if(link MATCHES "^\\$<" OR link IN_LIST seen)
        continue()
      endif()
      list(APPEND seen ${link})
      list(APPEND queue ${link})
    endforeach()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# Writes the manifest and adds the check as a test.
function(quill_layer_check)
  set(manifest ${PROJECT_BINARY_DIR}/layers.cmake)
  set(text "# Written by cmake/QuillLayers.cmake at configure time.\n")
  string(APPEND text "set(QUILL_LAYER_RULES \"${QUILL_LAYER_RULES}\")\n")
  get_property(libraries GLOBAL PROPERTY QUILL_LIBRARIES)
  string(APPEND text "set(QUILL_LIBRARIES \"${libraries}\")\n")
  foreach(library IN LISTS libraries)
    get_property(folder GLOBAL PROPERTY QUILL_FOLDER_${library})
    get_property(deps GLOBAL PROPERTY QUILL_DEPS_${library})
    quill_link_closure(${library} closure)
    string(APPEND text "set(QUILL_FOLDER_${library} \"${folder}\")\n"
                       "set(QUILL_DEPS_${library} \"${deps}\")\n"
                       "set(QUILL_CLOSURE_${library} \"${closure}\")\n")
  endforeach()

  quill_collect_targets(${PROJECT_SOURCE_DIR} targets)
  set(index 0)
  foreach(target IN LISTS targets)
    quill_compiled_sources(${target} sources)
    if(NOT sources)
      continue()
    endif()
    quill_link_closure(${target} closure)
    foreach(source IN LISTS sources)
      cmake_path(IS_PREFIX PROJECT_SOURCE_DIR "${source}" inside)
      cmake_path(IS_PREFIX PROJECT_BINARY_DIR "${source}" generated)
      if(NOT inside OR generated)
        continue()
      endif()
      string(APPEND text "set(QUILL_FILE_${index} \"${source}\")\n"
                         "set(QUILL_TARGET_${index} ${target})\n"
                         "set(QUILL_ALLOWED_${index} \"${closure}\")\n")
      math(EXPR index "${index} + 1")
    endforeach()
  endforeach()
  string(APPEND text "set(QUILL_FILE_COUNT ${index})\n")
  file(WRITE ${manifest} "${text}")

  add_test(NAME layer_check
           COMMAND ${CMAKE_COMMAND} -DMANIFEST=${manifest} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
                   -P ${PROJECT_SOURCE_DIR}/cmake/layer_check.cmake)
endfunction()
