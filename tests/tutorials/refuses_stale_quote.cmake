# Runs the tutorials' tool on a source that quotes values its window no
# longer shows (the chain sample's safety factor of its former chain, a
# minimum safety factor of 10 where the window shows 7, though a memory
# button shows "10"), the minimum quoted by a part of its caption that
# starts the caption of the safety factor ("安全率"), a number without the
# field it reads, the compression spring's material in the tension spring's
# section (another section pictures the compression spring) and the start
# of a field's text ("1000" of "1000万回以上", "支" of "支持"), and parts of
# a field's text cut at a blank before a bracket ("JIS G 4314", "A4" or
# "210" of "A4 (210 x 297 mm)"), at "：" or ":" (of "両側支持：両軸受に対称"
# and the shear forces "1909.091:-1090.909", "-1090.909: 0"), quoted with a
# caption or without one ("炭素鋼" of "炭素鋼・合金鋼", "ピアノ線" of
# "SWP-A  ピアノ線A種", "ＨＴＤ" of "ＨＴＤ　５Ｍ", "サイクロ" of
# "サイクロイド"): the tool must end with a failure that names the source
# and each of them, and only them, not the fields' whole texts quoted
# beside them.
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
        "{{1&支持の種類=支}}: \"支\" is not shown as \"1&支持の種類\""
        "{{8&規格=JIS G 4314}}: \"JIS G 4314\" is not shown as \"8&規格\""
        "{{用紙サイズ=A4}}: \"A4\" is not shown as \"用紙サイズ\""
        "{{用紙サイズ=210}}: \"210\" is not shown as \"用紙サイズ\""
        "{{歯車の支持方法=両軸受に対称}}: \"両軸受に対称\" is not shown as \"歯車の支持方法\""
        "{{歯車の支持方法=両側支持}}: \"両側支持\" is not shown as \"歯車の支持方法\""
        "{{=両側支持}}: \"両側支持\" is a part of the text of a field"
        "{{2&せん断力=1909.091}}: \"1909.091\" is not shown as \"2&せん断力\""
        "{{2&せん断力=-1090.909}}: \"-1090.909\" is not shown as \"2&せん断力\""
        "{{3&せん断力=0}}: \"0\" is not shown as \"3&せん断力\""
        "{{=炭素鋼}}: \"炭素鋼\" is a part of the text of a field"
        "{{=ピアノ線}}: \"ピアノ線\" is a part of the text of a field"
        "{{=ＨＴＤ}}: \"ＨＴＤ\" is a part of the text of a field"
        "{{=サイクロ}}: \"サイクロ\" is a part of the text of a field")
  if(NOT errors MATCHES "zel8_tut_stale.md: ${stale}")
    message(FATAL_ERROR "the stale value is not named (${stale}):\n${errors}")
  endif()
endforeach()
string(REGEX MATCHALL "zel8_tut_stale.md: " named "${errors}")
list(LENGTH named count)
if(errors MATCHES "8.257" OR errors MATCHES "{{最小安全率=7}}" OR errors MATCHES "{{材料=SWP-A}}" OR errors MATCHES "万回以上"
   OR errors MATCHES "=支持}}" OR errors MATCHES "WPB同等\\)}}" OR errors MATCHES "297 mm\\)}}"
   OR errors MATCHES "=両側支持：両軸受に対称}}" OR errors MATCHES "=1909.091:-1090.909}}" OR NOT count EQUAL 20)
  message(FATAL_ERROR "a value the window shows is named:\n${errors}")
endif()
