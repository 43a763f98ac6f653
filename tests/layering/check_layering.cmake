# Checks the layers of the source tree by the includes of its files:
#   - a calculation core (<calculator>/core/ or a folder below it, such as
#     spring/tension/core/) includes neither Qt nor platform/;
#   - frame/ and common/ include no Qt outside their ui/ folders;
#   - a program's folder includes no other program's folder, and the shared
#     folders (platform/, common/, frame/, report/) include no program's;
#   - nothing outside tests/ includes a file of tests/ (what a tool shares
#     with the tests lives outside them, as window_rig/ does).
# Run as: cmake -DSOURCE_DIR=<tree> -P check_layering.cmake
# Prints every violation and "layering: N violations"; fails when N > 0.
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR not given")
endif()

set(programs shaft spring cam linkage gear chain belt gd2 power cam_curve fits screw_bearing
             launcher cad_adapter)
set(shared platform common frame report)

file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR}
  ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.hpp ${SOURCE_DIR}/*.cpp)

set(count 0)
foreach(f ${files})
  string(REGEX MATCH "^[^/]+" top "${f}")
  if(top STREQUAL "tests" OR top MATCHES "^build")
    continue()
  endif()
  file(STRINGS ${SOURCE_DIR}/${f} test_includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]tests/")
  foreach(line ${test_includes})
    message("${f}: includes the tests' ${line}")
    math(EXPR count "${count} + 1")
  endforeach()
  list(FIND programs "${top}" program_index)
  list(FIND shared "${top}" shared_index)
  if(program_index EQUAL -1 AND shared_index EQUAL -1)
    continue()  # tools are not layered
  endif()
  set(is_core FALSE)
  if(NOT program_index EQUAL -1 AND f MATCHES "^[^/]+/(.+/)?core/")
    set(is_core TRUE)
  endif()
  set(no_qt FALSE)
  if(is_core OR ((top STREQUAL "frame" OR top STREQUAL "common") AND NOT f MATCHES "^[^/]+/ui/"))
    set(no_qt TRUE)
  endif()

  file(STRINGS ${SOURCE_DIR}/${f} includes REGEX "^[ \t]*#[ \t]*include")
  foreach(line ${includes})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*" "\\1" inc "${line}")
    if(no_qt AND inc MATCHES "^Q[A-Za-z]*($|/)|^Qt[A-Za-z]*/")
      message("${f}: includes Qt <${inc}>")
      math(EXPR count "${count} + 1")
    endif()
    if(is_core AND inc MATCHES "^platform/")
      message("${f}: a calculation core includes ${inc}")
      math(EXPR count "${count} + 1")
    endif()
    string(REGEX MATCH "^[^/]+" inc_top "${inc}")
    if(inc MATCHES "/" AND NOT inc_top STREQUAL top)
      list(FIND programs "${inc_top}" inc_program)
      if(NOT inc_program EQUAL -1)
        message("${f}: includes another program's ${inc}")
        math(EXPR count "${count} + 1")
      endif()
    endif()
  endforeach()
endforeach()

message("layering: ${count} violations")
if(count GREATER 0)
  message(FATAL_ERROR "the layers of the source tree are broken")
endif()
