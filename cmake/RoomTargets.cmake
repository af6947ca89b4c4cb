# One static library per folder. Sources are picked up from the folder itself so
# a new screen (UNIT.h, UNIT.cpp, UNIT.ui) needs no edit here.
set(ROOM_PCH_HEADERS <QtCore> <QtGui> <QtWidgets> <vector> <string> <memory> <functional>)

# Build levers for a tree of a few hundred screens:
# - unity builds: each library compiles its units in batches, so the Qt headers are
#   parsed once per batch rather than once per screen (file-local helpers therefore
#   carry names unique within their library);
# - one precompiled header, built once by room_platform and reused by every library
#   above it. The suites and benchmarks take none: each is one unit (and an empty moc
#   unit) that includes what it uses, and loading the header costs more than it saves.
option(ROOM_PCH "One precompiled header for the libraries" OFF)
option(ROOM_UNITY_BUILD "Compile each library's units in batches" ON)
set(ROOM_UNITY_BATCH 8 CACHE STRING "Units per batch of a unity build")

# The layers, lowest first. A target links only targets of lower layers; the
# subsystems stand side by side and link none of each other. The services (the card
# module) sit under the subsystems so that every subsystem may use them.
set(ROOM_LAYERS platform base forms common service subsystem shell)

function(room_layer_rank layer out)
  list(FIND ROOM_LAYERS ${layer} _rank)
  if(_rank LESS 0)
    message(FATAL_ERROR "unknown layer '${layer}' (one of: ${ROOM_LAYERS})")
  endif()
  set(${out} ${_rank} PARENT_SCOPE)
endfunction()

# room_library(name LAYER layer DEPS ...)
function(room_library name)
  cmake_parse_arguments(ARG "" "LAYER" "DEPS" ${ARGN})
  room_layer_rank(${ARG_LAYER} _rank)
  file(GLOB _src CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
       ${CMAKE_CURRENT_SOURCE_DIR}/*.ui ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  list(FILTER _src EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${_src})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  set_target_properties(${name} PROPERTIES AUTOUIC_SEARCH_PATHS ${CMAKE_CURRENT_SOURCE_DIR}
                                           ROOM_LAYER ${ARG_LAYER})
  # A file that comes or goes changes no file the moc step watches, so a new Q_OBJECT
  # header in a built tree would never be run through moc: drop the step's stamp then.
  string(JOIN "\n" _list ${_src})
  set(_listFile ${CMAKE_CURRENT_BINARY_DIR}/${name}_sources.txt)
  set(_oldList "")
  if(EXISTS ${_listFile})
    file(READ ${_listFile} _oldList)
  endif()
  if(NOT _oldList STREQUAL _list)
    file(WRITE ${_listFile} "${_list}")
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/timestamp)
  endif()
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  if(NOT ROOM_PCH)
  elseif(name STREQUAL "room_platform")
    target_precompile_headers(${name} PRIVATE ${ROOM_PCH_HEADERS})
  else()
    target_precompile_headers(${name} REUSE_FROM room_platform)
  endif()
  set_target_properties(${name} PROPERTIES UNITY_BUILD ${ROOM_UNITY_BUILD}
                                           UNITY_BUILD_BATCH_SIZE ${ROOM_UNITY_BATCH})
  set_property(GLOBAL APPEND PROPERTY ROOM_LIBRARIES ${name})
  set_property(GLOBAL APPEND PROPERTY ROOM_LAYERED_TARGETS ${name})
endfunction()

# Marks a target that is not a room_library (test support, tests, tools) with its
# layer, so room_check_layers() checks its links too. Such a target stands on top of
# its layer: it may also link the libraries of its own layer named in SAME ("*" for
# any of them).
function(room_set_layer target layer)
  cmake_parse_arguments(ARG "" "" "SAME" ${ARGN})
  room_layer_rank(${layer} _rank)
  set_target_properties(${target} PROPERTIES ROOM_LAYER ${layer} ROOM_SAME_LAYER_OK "${ARG_SAME}")
  set_property(GLOBAL APPEND PROPERTY ROOM_LAYERED_TARGETS ${target})
endfunction()

# The room libraries of one layer, in the order they were added.
function(room_libraries_of layer out)
  get_property(_libs GLOBAL PROPERTY ROOM_LIBRARIES)
  set(_found)
  foreach(_l ${_libs})
    get_target_property(_layer ${_l} ROOM_LAYER)
    if(_layer STREQUAL layer)
      list(APPEND _found ${_l})
    endif()
  endforeach()
  set(${out} ${_found} PARENT_SCOPE)
endfunction()

# Called once every target exists: a layered target that links (directly, by any
# keyword, from any folder) a layered target of its own or a higher layer stops the
# configuration. Together with tools/check-layers (the #include lines) this keeps the
# graph free of cycles.
function(room_check_layers)
  get_property(_targets GLOBAL PROPERTY ROOM_LAYERED_TARGETS)
  set(_errors)
  foreach(_t ${_targets})
    get_target_property(_layer ${_t} ROOM_LAYER)
    get_target_property(_same ${_t} ROOM_SAME_LAYER_OK)
    room_layer_rank(${_layer} _rank)
    set(_links)
    foreach(_prop LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
      get_target_property(_l ${_t} ${_prop})
      if(_l)
        list(APPEND _links ${_l})
      endif()
    endforeach()
    list(REMOVE_DUPLICATES _links)
    foreach(_d ${_links})
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" _d "${_d}")
      if(NOT TARGET ${_d} OR _d STREQUAL _t)
        continue()
      endif()
      get_target_property(_dlayer ${_d} ROOM_LAYER)
      if(NOT _dlayer)
        continue()
      endif()
      room_layer_rank(${_dlayer} _drank)
      if(_drank EQUAL _rank AND _same AND ("*" IN_LIST _same OR _d IN_LIST _same))
        continue()
      endif()
      if(NOT _drank LESS _rank)
        list(APPEND _errors "${_t} (${_layer}) links ${_d} (${_dlayer})")
      endif()
    endforeach()
  endforeach()
  if(_errors)
    list(JOIN _errors "\n  " _text)
    message(FATAL_ERROR "Layers link upwards or sideways:\n  ${_text}\n"
                        "Lowest first: ${ROOM_LAYERS}")
  endif()
endfunction()

# A suite's classes are declared in its one source, which includes its own NAME.moc: moc
# reads that source alone, without the include path. The automatic step would follow
# every header the suite includes (about a second a suite) and compile an empty moc unit
# of its own. The step is a target of its own, so it waits for nothing the suite links.
function(room_suite_moc target source)
  get_filename_component(_n ${source} NAME_WE)
  set(_dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_moc)
  add_custom_command(OUTPUT ${_dir}/${_n}.moc
    COMMAND $<TARGET_FILE:Qt6::moc> ${source} -o ${_dir}/${_n}.moc
    DEPENDS ${source} $<TARGET_FILE:Qt6::moc>
    COMMENT "Moc of ${target}"
    VERBATIM)
  add_custom_target(${target}_moc DEPENDS ${_dir}/${_n}.moc)
  add_dependencies(${target} ${target}_moc)
  target_include_directories(${target} PRIVATE ${_dir})
  set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
endfunction()

# A test folder: every tst_*.cpp is its own executable, so suites run in parallel
# and each links exactly the libraries the program ships.
# room_tests(folder LAYER layer LIBS ...): the suites link LIBS, which lie in `layer`
# or below.
function(room_tests folder)
  cmake_parse_arguments(ARG "" "LAYER" "LIBS" ${ARGN})
  file(GLOB _tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
  foreach(_t ${_tests})
    get_filename_component(_n ${_t} NAME_WE)
    set(_target ${folder}_${_n})
    add_executable(${_target} ${_t})
    room_suite_moc(${_target} ${_t})
    target_link_libraries(${_target} PRIVATE ${ARG_LIBS})
    # A suite stands on top of its layer; a subsystem's suites link no other subsystem.
    if(ARG_LAYER STREQUAL "subsystem")
      room_set_layer(${_target} ${ARG_LAYER} SAME room_${folder})
    else()
      room_set_layer(${_target} ${ARG_LAYER} SAME "*")
    endif()
    target_link_libraries(${_target} PRIVATE Qt6::Test)
    # A suite's own code is glue around the libraries, which keep their optimisation;
    # unoptimised it compiles in about three quarters of the time.
    target_compile_options(${_target} PRIVATE -O0)
    set_target_properties(${_target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/bin)
    add_test(NAME ${folder}/${_n} COMMAND ${_target})
    set_tests_properties(${folder}/${_n} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ROOM_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
      TIMEOUT 600)
    if(DEFINED ROOM_SUITE_COST_${folder}/${_n})
      set_tests_properties(${folder}/${_n} PROPERTIES COST ${ROOM_SUITE_COST_${folder}/${_n}})
    else()
      set_tests_properties(${folder}/${_n} PROPERTIES COST 30)
    endif()
  endforeach()
endfunction()
