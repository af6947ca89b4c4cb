# One static library per folder. Sources are picked up from the folder itself so
# a new screen (UNIT.h, UNIT.cpp, UNIT.ui) needs no edit here.
set(ROOM_PCH_HEADERS <QtCore> <QtGui> <QtWidgets> <vector> <string> <memory> <functional>)

function(room_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
       ${CMAKE_CURRENT_SOURCE_DIR}/*.ui ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  list(FILTER _src EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${_src})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  set_target_properties(${name} PROPERTIES AUTOUIC_SEARCH_PATHS ${CMAKE_CURRENT_SOURCE_DIR})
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
  target_precompile_headers(${name} PRIVATE ${ROOM_PCH_HEADERS})
  set_property(GLOBAL APPEND PROPERTY ROOM_LIBRARIES ${name})
endfunction()

# A test folder: every tst_*.cpp is its own executable, so suites run in parallel
# and each links exactly the libraries the program ships.
function(room_tests folder)
  file(GLOB _tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
  foreach(_t ${_tests})
    get_filename_component(_n ${_t} NAME_WE)
    set(_target ${folder}_${_n})
    add_executable(${_target} ${_t})
    target_link_libraries(${_target} PRIVATE room_test_support)
    target_precompile_headers(${_target} REUSE_FROM room_test_support)
    # Qt Test names each test's folders in macros nobody here reads; left defined,
    # it differs from the support library's and the shared precompiled header is refused.
    target_compile_options(${_target} PRIVATE -UQT_TESTCASE_BUILDDIR -UQT_TESTCASE_SOURCEDIR)
    set_target_properties(${_target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/bin)
    add_test(NAME ${folder}/${_n} COMMAND ${_target})
    set_tests_properties(${folder}/${_n} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ROOM_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
      TIMEOUT 600)
  endforeach()
endfunction()
