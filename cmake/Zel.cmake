# Helpers shared by every folder's build file.

# A plain C++ library (no Qt).
function(zel_library name)
  add_library(${name} STATIC ${ARGN})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  zel_use_precompiled_headers(${name})
endfunction()

# A library of windows and dialogs (Qt, moc).
function(zel_qt_library name)
  add_library(${name} STATIC ${ARGN})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC Qt6::Widgets Qt6::PrintSupport)
  zel_use_precompiled_headers(${name})
endfunction()

# A program of the suite, installed into the program folder.
function(zel_install_program name)
  install(TARGETS ${name} RUNTIME DESTINATION ${ZEL_INSTALL_APPDIR} COMPONENT programs)
endfunction()

# A calculator program: its main.cpp over the window library, with the
# shipped files beside it in build/bin.
#   zel_calculator(Zel8_Jiku LIBS zel_shaft_app)
function(zel_calculator name)
  cmake_parse_arguments(C "" "" "LIBS" ${ARGN})
  add_executable(${name} main.cpp)
  target_link_libraries(${name} PRIVATE ${C_LIBS})
  add_dependencies(${name} zel_data)
  zel_install_program(${name})
  zel_use_precompiled_headers(${name})
endfunction()

# The tests' own code is compiled for a quick build rather than quick code:
# what they test is compiled, optimised, in the libraries they link. Under
# the sanitizers (clang) no optimisation at all compiles quickest.
function(zel_test_code target)
  if(ZEL_FUZZ)
    target_compile_options(${target} PRIVATE -O0)
  else()
    target_compile_options(${target} PRIVATE -Og)
  endif()
endfunction()

# A GoogleTest executable for code without windows. QT_MAIN runs the tests
# under a QGuiApplication on the offscreen platform (for code that measures
# or paints text); WIDGETS_MAIN under a QApplication, for windows tried by
# GoogleTest cases (typed tests over several windows).
function(zel_gtest name)
  cmake_parse_arguments(T "QT_MAIN;WIDGETS_MAIN" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  if(T_QT_MAIN OR T_WIDGETS_MAIN)
    if(T_WIDGETS_MAIN)
      target_link_libraries(${name} PRIVATE ${T_LIBS} zel_test_widgets_main GTest::gtest)
    else()
      target_link_libraries(${name} PRIVATE ${T_LIBS} zel_test_qt_main GTest::gtest)
    endif()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  else()
    target_link_libraries(${name} PRIVATE ${T_LIBS} zel_test_support GTest::gtest GTest::gtest_main)
    # The label picks the tests that the sanitized build runs (tests/fuzz/).
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS plain)
  endif()
  zel_test_code(${name})
  zel_use_precompiled_headers(${name})
endfunction()

# A QtTest executable for windows; runs offscreen. With RUNS the test runs
# once for each of those arguments, as a test named <name>_<argument>.
function(zel_qtest name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;RUNS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  set_target_properties(${name} PROPERTIES AUTOMOC ON RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${T_LIBS} zel_test_support Qt6::Test Qt6::Widgets)
  if(T_RUNS)
    foreach(run ${T_RUNS})
      add_test(NAME ${name}_${run} COMMAND ${name} ${run})
      set_tests_properties(${name}_${run} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    endforeach()
  else()
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
  zel_test_code(${name})
  zel_use_precompiled_headers(${name})
  # A window test includes the moc output of its own classes, so the moc
  # file of the target is empty: no precompiled header to load for it.
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/mocs_compilation.cpp
    PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# A window test that the sanitized build (ZEL_FUZZ) builds too, with the Qt
# libraries it links, and runs with its plain tests (label "sanitized"):
# one that drives widgets whose lifetime is easy to get wrong, such as a
# menu that a handler could free under its own click. Its run under memcheck
# (zel_memcheck_test) takes one of its functions and sees Qt's own code; the
# sanitized run takes all of them, in the suite's code: the key hook's and
# the number boxes' handlers on every way of typing and pasting, checked for
# undefined behaviour (integer overflow, bad shifts, enum and bool values
# out of range) and for overruns of arrays on the stack, in static data and
# inside objects (the library's checked std::array), none of which memcheck,
# seeing heap blocks only, can find.
function(zel_sanitized_window_test name)
  if(ZEL_FUZZ)
    set_target_properties(${name} PROPERTIES ZEL_FUZZ_WITH_QT ON)
    # Qt and the fonts keep memory to the end of the process: no leak report.
    set_tests_properties(${name} PROPERTIES LABELS sanitized
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=0")
  endif()
endfunction()

# A window test's function run once more under valgrind's memcheck, as the
# test <name>_memcheck: a widget used after it was freed inside Qt's own
# code (a menu freed under its own click) is seen there, where the sanitized
# build, which instruments only the suite's code, sees nothing. Without
# valgrind the test fails and says so.
find_program(ZEL_VALGRIND valgrind)
function(zel_memcheck_test name function)
  if(ZEL_FUZZ)
    return()
  endif()
  if(ZEL_VALGRIND)
    add_test(NAME ${name}_memcheck COMMAND ${ZEL_VALGRIND} --error-exitcode=99 --leak-check=no -q
             $<TARGET_FILE:${name}> ${function})
  else()
    add_test(NAME ${name}_memcheck COMMAND sh -c "echo 'valgrind is not installed' >&2; exit 1")
  endif()
  # Under valgrind a function takes minutes on a busy machine (the gear
  # window's two, where it takes seconds alone): more than the test
  # command's limit for the others.
  set_tests_properties(${name}_memcheck PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 1200)
endfunction()

# A program run by hand beside the tests (screenshots, fakes, renderings).
function(zel_test_tool name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${T_LIBS} zel_test_support)
  zel_use_precompiled_headers(${name})
endfunction()

# Precompiled headers. Parsing the standard library, Qt and GoogleTest is most
# of the work of compiling a file of this suite, so four sets of headers
# (cmake/pch/) are each compiled once and reused by every target of their
# kind: plain code, plain tests, windows, window tests. GCC takes a
# precompiled header only with the flags and the macros it was made with, so
# a target takes the set whose flags it shares, decided once every target is
# known: linking Qt brings -fPIC and the Qt macros (the windows' set is made
# with the widgets and printing), GoogleTest its own macros, and QtTest's
# headers test QT_NETWORK_LIB. The sanitized build (clang) has the plain sets
# only. A file still includes what it uses; ZEL_PRECOMPILED_HEADERS=OFF
# builds without them.
option(ZEL_PRECOMPILED_HEADERS "Share precompiled headers between the targets" ON)

function(zel_use_precompiled_headers target)
  set_property(GLOBAL APPEND PROPERTY ZEL_PCH_TARGETS ${target})
endfunction()

# True in `out` when `target` compiles with the usage requirements of an item
# matching `pattern`: one it links itself, or one that the libraries it links
# pass on (not those they link privately, which reach only the link line).
function(zel_compiles_with target pattern out)
  get_target_property(items ${target} LINK_LIBRARIES)
  zel_any_passes_on("${items}" "${pattern}" COMPILE result)
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# True in `out` when `target` links an item matching `pattern`, itself or
# through the libraries it links, privately or not.
function(zel_links_with target pattern out)
  get_target_property(items ${target} LINK_LIBRARIES)
  get_target_property(passed ${target} INTERFACE_LINK_LIBRARIES)
  zel_any_passes_on("${items};${passed}" "${pattern}" LINK result)
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# `how` COMPILE follows what the items pass on to their users' compiles, LINK
# also what they link privately.
function(zel_any_passes_on items pattern how out)
  set(result OFF)
  foreach(item ${items})
    if(item MATCHES "^\\$<LINK_ONLY:(.*)>$")
      if(how STREQUAL "COMPILE")
        continue()
      endif()
      set(item "${CMAKE_MATCH_1}")
    endif()
    if(item MATCHES "${pattern}")
      set(result ON)
    elseif(TARGET ${item})
      get_target_property(imported ${item} IMPORTED)
      if(NOT imported)
        set(key "ZEL_${how}_${pattern}_${item}")
        get_property(known GLOBAL PROPERTY "${key}" SET)
        if(NOT known)
          get_target_property(passed ${item} INTERFACE_LINK_LIBRARIES)
          zel_any_passes_on("${passed}" "${pattern}" ${how} passes)
          set_property(GLOBAL PROPERTY "${key}" ${passes})
        endif()
        get_property(result GLOBAL PROPERTY "${key}")
      endif()
    endif()
    if(result)
      break()
    endif()
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

function(zel_precompiled_header_set name header)
  add_library(${name} STATIC ${CMAKE_SOURCE_DIR}/cmake/pch/donor.cpp)
  target_link_libraries(${name} PRIVATE ${ARGN})
  target_precompile_headers(${name} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch/${header})
  zel_precompiled_header_launcher(${name})
endfunction()

# GCC 12 reports some of std::string's copies inlined from a precompiled
# <string> as out of bounds (-Warray-bounds, -Wstringop-overflow), where the
# same file read with the header itself warns of nothing: code of a header
# read from a precompiled one loses the exemption of the system header it
# is (the same copy may be reported by the second warning once the first
# is off). Only the files where a build showed such a report have the
# warnings named switched off, and only when they are compiled with the
# headers.
#   zel_quiet_precompiled_string_warnings(array-bounds FILES a.cpp b.cpp)
function(zel_quiet_precompiled_string_warnings)
  cmake_parse_arguments(Q "" "" "FILES" ${ARGN})
  if(ZEL_PRECOMPILED_HEADERS AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    list(TRANSFORM Q_UNPARSED_ARGUMENTS PREPEND "-Wno-")
    set_property(SOURCE ${Q_FILES} APPEND PROPERTY COMPILE_OPTIONS ${Q_UNPARSED_ARGUMENTS})
  endif()
endfunction()

function(zel_assign_precompiled_headers)
  if(NOT ZEL_PRECOMPILED_HEADERS)
    return()
  endif()
  zel_precompiled_header_set(zel_pch_plain std.h)
  zel_precompiled_header_set(zel_pch_plain_test plain_test.h GTest::gtest)
  zel_test_code(zel_pch_plain_test)
  if(NOT ZEL_FUZZ)
    zel_precompiled_header_set(zel_pch_qt qt.h Qt6::Widgets Qt6::PrintSupport)
    zel_precompiled_header_set(zel_pch_qt_test qt_test.h Qt6::Widgets Qt6::PrintSupport Qt6::Test)
    zel_test_code(zel_pch_qt_test)
  endif()
  get_property(targets GLOBAL PROPERTY ZEL_PCH_TARGETS)
  foreach(target ${targets})
    zel_compiles_with(${target} "^Qt6::" qt)
    get_target_property(direct ${target} LINK_LIBRARIES)
    if(qt AND ZEL_FUZZ)
      continue()  # left out of the sanitized build
    elseif(qt)
      zel_compiles_with(${target} "^Qt6::PrintSupport$" printing)
      zel_compiles_with(${target} "^Qt6::Network$" network)
      if(NOT printing)
        continue()  # a bare Qt program: the windows' set would not match
      elseif("Qt6::Test" IN_LIST direct AND NOT network)
        set(set zel_pch_qt_test)
      else()
        set(set zel_pch_qt)
      endif()
    elseif("GTest::gtest" IN_LIST direct)
      set(set zel_pch_plain_test)
    else()
      set(set zel_pch_plain)
    endif()
    target_precompile_headers(${target} REUSE_FROM ${set})
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL zel_assign_precompiled_headers)
