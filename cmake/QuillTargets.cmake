# One static library per source folder; sources are picked up by glob so that
# adding a file needs no build-file edit.
function(quill_library name folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  # The layer check reads the folders and their declared dependencies from here.
  set_property(GLOBAL APPEND PROPERTY QUILL_LIBRARIES ${name})
  set_property(GLOBAL PROPERTY QUILL_FOLDER_${name} ${folder})
  set_property(GLOBAL PROPERTY QUILL_DEPS_${name} ${ARG_DEPS})
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# One test program per tests/ folder, each GoogleTest case its own ctest entry.
# OWN_MAIN: the folder brings its own main instead of GoogleTest's.
function(quill_tests folder)
  cmake_parse_arguments(ARG "OWN_MAIN" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  string(REPLACE "/" "_" exe "test_${folder}")
  add_executable(${exe} ${sources})
  target_include_directories(${exe} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${exe} PRIVATE ${ARG_DEPS} quill_testsupport GTest::gtest GTest::gmock)
  if(QUILL_SANITIZE)
    # The test files are macro-heavy and cost a third more to build
    # optimised, yet the time they run is spent in the libraries under test.
    target_compile_options(${exe} PRIVATE -O0)
  endif()
  if(NOT ARG_OWN_MAIN)
    target_link_libraries(${exe} PRIVATE GTest::gtest_main)
  endif()
  set(properties ENVIRONMENT "QUILL_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
  if(QUILL_SANITIZE)
    # Leaks inside the system's graphics and desktop libraries are theirs, not ours.
    # GCC 12's runtime takes a dynamic TLS block that happens to start at a
    # certain page offset for a pre-2.25 glibc header and reads the words
    # before it; the leak checker's tracer then dies at exit now and then
    # ("Tracer caught signal 11"), more often the busier the machine. Leaving
    # __tls_get_addr alone avoids it; the libraries that take dynamic TLS
    # blocks here are the system's own.
    list(APPEND properties ENVIRONMENT_MODIFICATION
         "LSAN_OPTIONS=set:suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:intercept_tls_get_addr=0")
  endif()
  gtest_discover_tests(${exe} DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    PROPERTIES ${properties})
endfunction()

# Every target defined in the folder and the folders below it.
function(quill_collect_targets dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    quill_collect_targets(${sub} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# The source files of a program or library, as absolute paths; none for
# targets that compile nothing.
function(quill_compiled_sources target out)
  set(paths)
  get_target_property(type ${target} TYPE)
  if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY)$")
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    foreach(source IN LISTS sources)
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir} NORMALIZE)
      list(APPEND paths ${source})
    endforeach()
  endif()
  set(${out} ${paths} PARENT_SCOPE)
endfunction()
