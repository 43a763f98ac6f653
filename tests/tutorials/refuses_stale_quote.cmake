# Runs the tutorials' tool on a source that quotes a value its window no
# longer shows (the chain sample's safety factor of its former chain):
# the tool must end with a failure that names the source and that value,
# and only that value.
#   cmake -DTOOL=<make_tutorials> -DSOURCES=<folder/> -DOUT=<folder/> -P refuses_stale_quote.cmake
execute_process(COMMAND ${TOOL} ${SOURCES} ${OUT}
  RESULT_VARIABLE result ERROR_VARIABLE errors OUTPUT_QUIET)
if(result EQUAL 0)
  message(FATAL_ERROR "the tool made a document that quotes what its window does not show")
endif()
if(NOT errors MATCHES "zel8_tut_stale.md: \"3.717\" is not shown")
  message(FATAL_ERROR "the stale value is not named:\n${errors}")
endif()
if(errors MATCHES "8.257")
  message(FATAL_ERROR "a value the window shows is named:\n${errors}")
endif()
