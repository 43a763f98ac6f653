# Runs the tutorials' tool on a source that quotes values its window no
# longer shows (the chain sample's safety factor of its former chain, a
# minimum safety factor of 10 where the window shows 7, though a memory
# button shows "10"), the minimum quoted by a part of its caption that
# starts the caption of the safety factor ("安全率") and a number without the
# field it reads: the tool
# must end with a failure that names the source and each of them, and only
# them.
#   cmake -DTOOL=<make_tutorials> -DSOURCES=<folder/> -DOUT=<folder/> -P refuses_stale_quote.cmake
execute_process(COMMAND ${TOOL} ${SOURCES} ${OUT}
  RESULT_VARIABLE result ERROR_VARIABLE errors OUTPUT_QUIET)
if(result EQUAL 0)
  message(FATAL_ERROR "the tool made a document that quotes what its window does not show")
endif()
foreach(stale "{{安全率Sf=3.717}}: \"3.717\" is not shown as \"安全率Sf\""
        "{{最小安全率=10}}: \"10\" is not shown as \"最小安全率\""
        "{{安全率=7}}: \"7\" is not shown as \"安全率\""
        "{{=10}}: \"10\" is a number quoted without the field it reads")
  if(NOT errors MATCHES "zel8_tut_stale.md: ${stale}")
    message(FATAL_ERROR "the stale value is not named (${stale}):\n${errors}")
  endif()
endforeach()
if(errors MATCHES "8.257" OR errors MATCHES "{{最小安全率=7}}")
  message(FATAL_ERROR "a value the window shows is named:\n${errors}")
endif()
