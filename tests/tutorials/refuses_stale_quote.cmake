# Runs the tutorials' tool on a source that quotes values its window no
# longer shows (the chain sample's safety factor of its former chain, a
# minimum safety factor of 10 where the window shows 7, though a memory
# button shows "10"), the minimum quoted by a part of its caption that
# starts the caption of the safety factor ("安全率"), a number without the
# field it reads, the compression spring's material in the tension spring's
# section (another section pictures the compression spring) and the start
# of a field's text ("1000" of "1000万回以上", "支" of "支持"): the tool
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
        "{{=10}}: \"10\" is a number quoted without the field it reads"
        "{{材料=SWP-B}}: \"SWP-B\" is not shown as \"材料\" in the pictures it is judged by \\(bane2_result.png\\)"
        "{{かみ合い回数=1000}}: \"1000\" is not shown as \"かみ合い回数\""
        "{{1&支持の種類=支}}: \"支\" is not shown as \"1&支持の種類\"")
  if(NOT errors MATCHES "zel8_tut_stale.md: ${stale}")
    message(FATAL_ERROR "the stale value is not named (${stale}):\n${errors}")
  endif()
endforeach()
string(REGEX MATCHALL "zel8_tut_stale.md: " named "${errors}")
list(LENGTH named count)
if(errors MATCHES "8.257" OR errors MATCHES "{{最小安全率=7}}" OR errors MATCHES "SWP-A" OR errors MATCHES "万回以上"
   OR errors MATCHES "=支持}}" OR NOT count EQUAL 7)
  message(FATAL_ERROR "a value the window shows is named:\n${errors}")
endif()
