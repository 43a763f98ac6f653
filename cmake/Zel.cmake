# Helpers shared by every folder's build file.

# A plain C++ library (no Qt).
function(zel_library name)
  add_library(${name} STATIC ${ARGN})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
endfunction()

# A library of windows and dialogs (Qt, moc).
function(zel_qt_library name)
  add_library(${name} STATIC ${ARGN})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC Qt6::Widgets Qt6::PrintSupport)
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
endfunction()

# A QtTest executable for windows; runs offscreen.
function(zel_qtest name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  set_target_properties(${name} PROPERTIES AUTOMOC ON RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${T_LIBS} zel_test_support Qt6::Test Qt6::Widgets)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# A program run by hand beside the tests (screenshots, fakes, renderings).
function(zel_test_tool name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${T_LIBS} zel_test_support)
endfunction()
