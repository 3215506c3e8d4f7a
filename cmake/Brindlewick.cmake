# Helpers shared by every folder's CMakeLists.txt.
#
# bw_library(<name> DIRS <dir>... [QT_FREE] [RECURSE] [LINK <lib>...])
#   A static library made of every .cpp/.h in the given folders (relative to the
#   calling CMakeLists.txt). Headers are included by their path from the project
#   root ("model/values/Color.h"). QT_FREE libraries get no AUTOMOC and are
#   checked at the end of configuration to link no Qt, even transitively.
#
# bw_test(<name> SOURCES <file>... [LINK <lib>...])
#   A GoogleTest executable whose tests are discovered when ctest runs. Widget
#   tests need no set-up of their own: every test runs with the offscreen Qt
#   platform and a private HOME and XDG folders under the build tree.
#
# bw_benchmark(<name> SOURCES <file>... [LINK <lib>...])
#   A Google Benchmark executable, built when benchmarks are on, run by hand.

set_property(GLOBAL PROPERTY BW_QT_FREE_TARGETS "")

function(bw_library name)
  cmake_parse_arguments(A "QT_FREE;RECURSE" "" "DIRS;LINK" ${ARGN})
  set(srcs "")
  foreach(d IN LISTS A_DIRS)
    if(A_RECURSE)
      file(GLOB_RECURSE s CONFIGURE_DEPENDS ${d}/*.cpp ${d}/*.h)
    else()
      file(GLOB s CONFIGURE_DEPENDS ${d}/*.cpp ${d}/*.h)
    endif()
    list(APPEND srcs ${s})
  endforeach()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${A_LINK})
  if(A_QT_FREE)
    set_property(GLOBAL APPEND PROPERTY BW_QT_FREE_TARGETS ${name})
  else()
    # The automoc step only reruns when a header it has already seen changes,
    # so a header added to the folder later would be missed by an incremental
    # build. When the folder's file list changes, drop automoc's timestamp so
    # that it runs again.
    set(source_list ${CMAKE_CURRENT_BINARY_DIR}/${name}_sources.txt)
    string(REPLACE ";" "\n" source_lines "${srcs}")
    set(previous_lines "")
    if(EXISTS ${source_list})
      file(READ ${source_list} previous_lines)
    endif()
    if(NOT previous_lines STREQUAL source_lines)
      file(WRITE ${source_list} "${source_lines}")
      file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/timestamp)
    endif()
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
  endif()
endfunction()

# Walks the link closure of a target and fails configuration when any Qt target
# is reached: the plug-in and the shared libraries must never depend on Qt.
function(_bw_collect_links target out)
  set(seen ${${out}})
  if(target IN_LIST seen OR NOT TARGET ${target})
    return()
  endif()
  list(APPEND seen ${target})
  get_target_property(type ${target} TYPE)
  set(libs "")
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(l ${target} LINK_LIBRARIES)
    if(l)
      list(APPEND libs ${l})
    endif()
  endif()
  get_target_property(il ${target} INTERFACE_LINK_LIBRARIES)
  if(il)
    list(APPEND libs ${il})
  endif()
  foreach(lib IN LISTS libs)
    if(TARGET ${lib})
      _bw_collect_links(${lib} seen)
    endif()
  endforeach()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

function(bw_check_qt_free_targets)
  get_property(targets GLOBAL PROPERTY BW_QT_FREE_TARGETS)
  foreach(t IN LISTS targets)
    set(closure "")
    _bw_collect_links(${t} closure)
    foreach(dep IN LISTS closure)
      if(dep MATCHES "^Qt[0-9]*::")
        message(FATAL_ERROR "Qt-free target '${t}' reaches Qt through '${dep}'")
      endif()
    endforeach()
  endforeach()
endfunction()

# Marks a non-library target (the plug-in, a console tool) as Qt-free.
function(bw_mark_qt_free name)
  set_property(GLOBAL APPEND PROPERTY BW_QT_FREE_TARGETS ${name})
endfunction()

function(bw_test name)
  cmake_parse_arguments(A "" "" "SOURCES;LINK" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_LINK} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    BW_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data"
    BW_BINARY_DIR="${PROJECT_BINARY_DIR}")
  set(home ${PROJECT_BINARY_DIR}/test-home/${name})
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES
      TIMEOUT 120
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;HOME=${home};XDG_CONFIG_HOME=${home}/.config;XDG_DATA_HOME=${home}/.local/share;XDG_CACHE_HOME=${home}/.cache")
  file(MAKE_DIRECTORY ${home})
endfunction()

function(bw_benchmark name)
  if(NOT BRINDLEWICK_BENCHMARKS)
    return()
  endif()
  cmake_parse_arguments(A "" "" "SOURCES;LINK" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_LINK} benchmark::benchmark)
endfunction()
