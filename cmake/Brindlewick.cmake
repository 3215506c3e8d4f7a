# Helpers shared by every folder's CMakeLists.txt.
#
# bw_library(<name> DIRS <dir>... [QT_FREE] [QT_MAX Core|Gui] [RECURSE] [OBJECT] [TESTS_ONLY]
#            [LINK <lib>...])
#   A static library made of every .cpp/.h in the given folders (relative to the
#   calling CMakeLists.txt). Headers are included by their path from the project
#   root ("base/values/Color.h"). QT_FREE libraries get no AUTOMOC and are
#   checked at the end of configuration to link no Qt, even transitively.
#   QT_MAX libraries are checked the same way to reach no Qt module above the
#   one named (Core: no Gui or Widgets; Gui: no Widgets). Libraries that link
#   each other in a cycle fail configuration (bw_check_link_cycles), except
#   inside the groups of BW_LINK_CYCLE_GROUPS.
#   OBJECT makes an object library instead: its objects go into every program
#   that links it directly, wherever it stands on the link line, which is how
#   a program gives a definition that the libraries below it only declare
#   (the catalogue's list of families); their symbols are hidden, since the
#   plug-in exports nothing but its entries. A TESTS_ONLY library may be
#   reached by tests and benchmarks only (bw_check_tests_only_targets).
#
# bw_test(<name> SOURCES <file>... [LINK <lib>...])
#   A GoogleTest executable whose tests are discovered when ctest runs. Widget
#   tests need no set-up of their own: every test runs with the offscreen Qt
#   platform and a private HOME and XDG folders under the build tree.
#
# bw_benchmark(<name> SOURCES <file>... [LINK <lib>...])
#   A Google Benchmark executable, built when benchmarks are on, run by hand.
#
# bw_use_precompiled_headers()
#   Called once after every folder is added: every library and test made by
#   the helpers above whose link closure reaches Qt Widgets reuses one of two
#   shared precompiled headers (the headers most included across the Widgets
#   code; one for libraries, one with GoogleTest for tests). Off with
#   -DBRINDLEWICK_PCH=OFF.

set_property(GLOBAL PROPERTY BW_QT_FREE_TARGETS "")
set_property(GLOBAL PROPERTY BW_QT_TARGETS "")
set_property(GLOBAL PROPERTY BW_QT_MAX_TARGETS "")
set_property(GLOBAL PROPERTY BW_TEST_TARGETS "")
set_property(GLOBAL PROPERTY BW_TEST_PROGRAM_TARGETS "")

function(bw_library name)
  cmake_parse_arguments(A "QT_FREE;RECURSE;OBJECT;TESTS_ONLY" "QT_MAX" "DIRS;LINK" ${ARGN})
  set(srcs "")
  foreach(d IN LISTS A_DIRS)
    if(A_RECURSE)
      file(GLOB_RECURSE s CONFIGURE_DEPENDS ${d}/*.cpp ${d}/*.h)
    else()
      file(GLOB s CONFIGURE_DEPENDS ${d}/*.cpp ${d}/*.h)
    endif()
    list(APPEND srcs ${s})
  endforeach()
  if(A_OBJECT)
    add_library(${name} OBJECT ${srcs})
    set_target_properties(${name} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  else()
    add_library(${name} STATIC ${srcs})
  endif()
  if(A_TESTS_ONLY)
    set_property(GLOBAL APPEND PROPERTY BW_TESTS_ONLY_TARGETS ${name})
  endif()
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${A_LINK})
  if(A_QT_MAX)
    if(NOT A_QT_MAX MATCHES "^(Core|Gui)$")
      message(FATAL_ERROR "bw_library(${name}): QT_MAX takes Core or Gui, not '${A_QT_MAX}'")
    endif()
    set_property(GLOBAL APPEND PROPERTY BW_QT_MAX_TARGETS "${name}:${A_QT_MAX}")
  endif()
  if(A_QT_FREE)
    set_property(GLOBAL APPEND PROPERTY BW_QT_FREE_TARGETS ${name})
  else()
    set_property(GLOBAL APPEND PROPERTY BW_QT_TARGETS ${name})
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
  # The libraries that stop below Widgets (or below Gui).
  get_property(bounded GLOBAL PROPERTY BW_QT_MAX_TARGETS)
  foreach(entry IN LISTS bounded)
    string(REPLACE ":" ";" parts "${entry}")
    list(GET parts 0 t)
    list(GET parts 1 highest)
    set(refused "Widgets")
    if(highest STREQUAL "Core")
      list(APPEND refused "Gui")
    endif()
    set(closure "")
    _bw_collect_links(${t} closure)
    foreach(dep IN LISTS closure)
      foreach(module IN LISTS refused)
        if(dep MATCHES "^Qt[0-9]*::${module}$")
          message(FATAL_ERROR "target '${t}' may reach Qt ${highest} at most but reaches '${dep}'")
        endif()
      endforeach()
    endforeach()
  endforeach()
endfunction()

# A TESTS_ONLY library (a partial list of the catalogue's families) stands
# in for what the programs must have whole: configuration fails when a
# program other than a test or a benchmark reaches one.
function(bw_check_tests_only_targets)
  get_property(tests_only GLOBAL PROPERTY BW_TESTS_ONLY_TARGETS)
  get_property(tests GLOBAL PROPERTY BW_TEST_TARGETS)
  get_property(programs GLOBAL PROPERTY BW_TEST_PROGRAM_TARGETS)
  list(APPEND tests ${programs})
  _bw_targets_under(${PROJECT_SOURCE_DIR} targets)
  foreach(t IN LISTS targets)
    get_target_property(type ${t} TYPE)
    if(NOT type MATCHES "^(EXECUTABLE|SHARED_LIBRARY|MODULE_LIBRARY)$" OR t IN_LIST tests)
      continue()
    endif()
    set(closure "")
    _bw_collect_links(${t} closure)
    foreach(dep IN LISTS closure)
      if(dep IN_LIST tests_only)
        message(FATAL_ERROR "program '${t}' links '${dep}', which is for tests and benchmarks only")
      endif()
    endforeach()
  endforeach()
endfunction()

# The project's libraries may not link each other in a cycle: a cycle is one
# library in two halves that the build cannot tell apart. The groups below
# are the cycles that are left, each a set of libraries that may link one
# another until a seam splits them; any other cycle fails configuration.
set(BW_LINK_CYCLE_GROUPS
  # A custom node's graph is made by the registry, which holds the custom
  # definitions, which load their graphs from action files.
  "model_registry,model_customnodes_run,files_actions"
  # The plug-in's side of the same recursion.
  "plugin_custom,plugin_actions,plugin_registry")

function(_bw_cycle_allowed cycle out)
  foreach(group IN LISTS BW_LINK_CYCLE_GROUPS)
    string(REPLACE "," ";" members "${group}")
    set(inside TRUE)
    foreach(t IN LISTS cycle)
      if(NOT t IN_LIST members)
        set(inside FALSE)
      endif()
    endforeach()
    if(inside)
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out} FALSE PARENT_SCOPE)
endfunction()

function(_bw_visit_links t libraries)
  set_property(GLOBAL PROPERTY BW_VISIT_${t} 1)
  get_property(path GLOBAL PROPERTY BW_VISIT_PATH)
  list(APPEND path ${t})
  set_property(GLOBAL PROPERTY BW_VISIT_PATH ${path})
  get_target_property(links ${t} LINK_LIBRARIES)
  foreach(l IN LISTS links)
    if(NOT l IN_LIST libraries)
      continue()
    endif()
    get_property(state GLOBAL PROPERTY BW_VISIT_${l})
    if(state STREQUAL "1")
      list(FIND path ${l} first)
      list(SUBLIST path ${first} -1 cycle)
      _bw_cycle_allowed("${cycle}" allowed)
      if(NOT allowed)
        string(REPLACE ";" " -> " shown "${cycle};${l}")
        message(FATAL_ERROR "libraries link each other in a cycle: ${shown}")
      endif()
    elseif(NOT state)
      _bw_visit_links(${l} "${libraries}")
    endif()
  endforeach()
  list(POP_BACK path)
  set_property(GLOBAL PROPERTY BW_VISIT_PATH ${path})
  set_property(GLOBAL PROPERTY BW_VISIT_${t} 2)
endfunction()

function(bw_check_link_cycles)
  get_property(qt GLOBAL PROPERTY BW_QT_TARGETS)
  get_property(free GLOBAL PROPERTY BW_QT_FREE_TARGETS)
  set(libraries ${qt} ${free})
  set_property(GLOBAL PROPERTY BW_VISIT_PATH "")
  foreach(t IN LISTS libraries)
    if(TARGET ${t})
      get_property(state GLOBAL PROPERTY BW_VISIT_${t})
      if(NOT state)
        _bw_visit_links(${t} "${libraries}")
      endif()
    endif()
  endforeach()
endfunction()

# Every target defined under a folder, its subfolders included.
function(_bw_targets_under dir out)
  get_property(found DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    _bw_targets_under(${sub} more)
    list(APPEND found ${more})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Writes one line per library and program of the project (tests left out):
# its name, its folder and the Qt modules of its whole link closure. The
# architecture_qt_closures test compares them with docs/architecture.md.
function(bw_write_qt_closures file)
  _bw_targets_under(${PROJECT_SOURCE_DIR} targets)
  # Object libraries count where bw_library made them (not Qt's resources).
  get_property(made GLOBAL PROPERTY BW_QT_TARGETS)
  get_property(made_free GLOBAL PROPERTY BW_QT_FREE_TARGETS)
  list(APPEND made ${made_free})
  set(lines "")
  foreach(t IN LISTS targets)
    get_target_property(type ${t} TYPE)
    get_target_property(dir ${t} SOURCE_DIR)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${dir})
    if(type STREQUAL "OBJECT_LIBRARY" AND NOT t IN_LIST made)
      continue()
    endif()
    if(NOT type MATCHES "^(STATIC_LIBRARY|OBJECT_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|EXECUTABLE)$"
       OR folder STREQUAL "" OR folder MATCHES "^tests(/|$)")
      continue()
    endif()
    set(closure "")
    _bw_collect_links(${t} closure)
    set(modules "")
    foreach(dep IN LISTS closure)
      # Qt's interface-only helpers (Qt6::Platform) are no modules.
      if(dep MATCHES "^Qt[0-9]*::([A-Za-z]+)$")
        get_target_property(qt_type ${dep} TYPE)
        if(NOT qt_type STREQUAL "INTERFACE_LIBRARY")
          list(APPEND modules ${CMAKE_MATCH_1})
        endif()
      endif()
    endforeach()
    list(REMOVE_DUPLICATES modules)
    list(SORT modules)
    string(REPLACE ";" "," modules "${modules}")
    string(APPEND lines "${t}|${folder}/|${modules}\n")
  endforeach()
  file(CONFIGURE OUTPUT ${file} CONTENT "${lines}" @ONLY)
endfunction()

# Marks a non-library target (the plug-in, a console tool) as Qt-free.
function(bw_mark_qt_free name)
  set_property(GLOBAL APPEND PROPERTY BW_QT_FREE_TARGETS ${name})
endfunction()

# Marks a program of the tests that is neither a bw_test nor a bw_benchmark
# (a fuzzer, the seed writer): it may link TESTS_ONLY libraries.
function(bw_mark_test_program name)
  set_property(GLOBAL APPEND PROPERTY BW_TEST_PROGRAM_TARGETS ${name})
endfunction()

# TIMEOUT: each case's time-out in seconds in an ordinary build (120 when
# not given), for a program whose cases take minutes on a loaded machine.
function(bw_test name)
  cmake_parse_arguments(A "" "TIMEOUT" "SOURCES;LINK" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_LINK} GTest::gtest GTest::gmock GTest::gtest_main)
  set_property(GLOBAL APPEND PROPERTY BW_TEST_TARGETS ${name})
  if(BRINDLEWICK_TEST_PROGRAMS AND NOT name IN_LIST BRINDLEWICK_TEST_PROGRAMS)
    set_target_properties(${name} PROPERTIES EXCLUDE_FROM_ALL ON)
  endif()
  target_compile_definitions(${name} PRIVATE
    BW_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data"
    BW_BINARY_DIR="${PROJECT_BINARY_DIR}")
  if(BRINDLEWICK_TEST_PROGRAMS AND NOT name IN_LIST BRINDLEWICK_TEST_PROGRAMS)
    return()
  endif()
  set(home ${PROJECT_BINARY_DIR}/test-home/${name})
  # Each case's time-out only catches a hang: under a sanitizer, which runs
  # the same work several times slower (the thread sanitizer five to fifteen
  # times), a long case on a loaded machine would pass for one.
  set(timeout 120)
  if(A_TIMEOUT)
    set(timeout ${A_TIMEOUT})
  endif()
  if(BRINDLEWICK_TSAN)
    set(timeout 600)
  elseif(BRINDLEWICK_SANITIZE AND timeout LESS 300)
    set(timeout 300)
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES
      TIMEOUT ${timeout}
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;HOME=${home};XDG_CONFIG_HOME=${home}/.config;XDG_DATA_HOME=${home}/.local/share;XDG_CACHE_HOME=${home}/.cache;XDG_RUNTIME_DIR=${home}/.runtime")
  # Qt accepts a runtime folder only when no one else may enter it.
  file(MAKE_DIRECTORY ${home}/.runtime)
  file(CHMOD ${home}/.runtime PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endfunction()

function(bw_benchmark name)
  if(NOT BRINDLEWICK_BENCHMARKS)
    return()
  endif()
  cmake_parse_arguments(A "" "" "SOURCES;LINK" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_LINK} benchmark::benchmark)
  set_property(GLOBAL APPEND PROPERTY BW_TEST_PROGRAM_TARGETS ${name})
endfunction()

# The headers most included by the Widgets libraries and their tests. Small on
# purpose: a large header per target costs more than it saves.
set(BW_PCH_WIDGETS_HEADERS
  <memory> <string> <vector> <functional>
  <QByteArray> <QColor> <QDataStream> <QHBoxLayout> <QJsonArray> <QJsonObject>
  <QJsonValue> <QLabel> <QList> <QObject> <QPainter> <QPointer> <QSharedPointer>
  <QString> <QStringList> <QVariant> <QWidget>)
set(BW_PCH_TEST_HEADERS ${BW_PCH_WIDGETS_HEADERS} <QApplication> <gtest/gtest.h>)

function(_bw_pch_target name)
  cmake_parse_arguments(A "" "" "HEADERS;LINK" ${ARGN})
  set(anchor ${PROJECT_BINARY_DIR}/pch/${name}.cpp)
  file(CONFIGURE OUTPUT ${anchor} CONTENT "// Compiles the shared precompiled header ${name}.\n")
  add_library(${name} STATIC ${anchor})
  target_link_libraries(${name} PRIVATE ${A_LINK})
  target_precompile_headers(${name} PRIVATE ${A_HEADERS})
endfunction()

function(_bw_reaches_widgets target out)
  set(closure "")
  _bw_collect_links(${target} closure)
  set(${out} FALSE PARENT_SCOPE)
  if("Qt6::Widgets" IN_LIST closure)
    set(${out} TRUE PARENT_SCOPE)
  endif()
endfunction()

function(bw_use_precompiled_headers)
  if(NOT BRINDLEWICK_PCH)
    return()
  endif()
  _bw_pch_target(bw_pch_widgets HEADERS ${BW_PCH_WIDGETS_HEADERS} LINK Qt6::Widgets)
  get_property(libraries GLOBAL PROPERTY BW_QT_TARGETS)
  foreach(t IN LISTS libraries)
    _bw_reaches_widgets(${t} widgets)
    if(widgets)
      target_precompile_headers(${t} REUSE_FROM bw_pch_widgets)
    endif()
  endforeach()
  get_property(tests GLOBAL PROPERTY BW_TEST_TARGETS)
  if(tests)
    _bw_pch_target(bw_pch_widget_tests HEADERS ${BW_PCH_TEST_HEADERS} LINK Qt6::Widgets GTest::gtest)
    foreach(t IN LISTS tests)
      _bw_reaches_widgets(${t} widgets)
      if(widgets)
        target_precompile_headers(${t} REUSE_FROM bw_pch_widget_tests)
      endif()
    endforeach()
  endif()
endfunction()

# Writes one line per library and program of the project, tests included: its
# name and its C++ sources ("name|a.cpp;b.cpp"). The file_local_names test
# reads it to find a file-local name that repeats within a target, the rule a
# unity build (the unity preset) checks with a second build.
function(bw_write_target_sources file)
  _bw_targets_under(${PROJECT_SOURCE_DIR} targets)
  set(lines "")
  foreach(t IN LISTS targets)
    get_target_property(type ${t} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|OBJECT_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    get_target_property(dir ${t} SOURCE_DIR)
    get_target_property(sources ${t} SOURCES)
    set(kept "")
    foreach(s IN LISTS sources)
      if(s MATCHES "\\$<" OR NOT s MATCHES "\\.cpp$")
        continue()
      endif()
      get_filename_component(s ${s} ABSOLUTE BASE_DIR ${dir})
      # Only the project's own sources (not those generated in the build tree).
      file(RELATIVE_PATH under ${PROJECT_SOURCE_DIR} ${s})
      file(RELATIVE_PATH under_build ${PROJECT_BINARY_DIR} ${s})
      if(NOT under MATCHES "^\\.\\./" AND under_build MATCHES "^\\.\\./")
        list(APPEND kept ${s})
      endif()
    endforeach()
    list(LENGTH kept count)
    if(count GREATER 1)
      string(APPEND lines "${t}|${kept}\n")
    endif()
  endforeach()
  file(CONFIGURE OUTPUT ${file} CONTENT "${lines}" @ONLY)
endfunction()

# Writes, one a line, what the given programs are made of: the file of every
# static library of the project in their link closures, and the objects of
# the programs themselves and of the object libraries they link. The
# interrupted_waits test reads their symbol tables.
function(bw_write_program_objects file)
  set(closure "")
  foreach(program IN LISTS ARGN)
    _bw_collect_links(${program} closure)
  endforeach()
  set(lines "")
  foreach(t IN LISTS closure)
    get_target_property(imported ${t} IMPORTED)
    if(imported)
      continue()
    endif()
    get_target_property(type ${t} TYPE)
    if(type STREQUAL "STATIC_LIBRARY")
      list(APPEND lines "$<TARGET_FILE:${t}>")
    elseif(type MATCHES "^(OBJECT_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|EXECUTABLE)$")
      list(APPEND lines "$<JOIN:$<TARGET_OBJECTS:${t}>,\n>")
    endif()
  endforeach()
  string(REPLACE ";" "\n" content "${lines}")
  file(GENERATE OUTPUT ${file} CONTENT "${content}\n")
endfunction()
