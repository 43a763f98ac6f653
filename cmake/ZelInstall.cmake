# The installation: `cmake --install build --prefix <dir>` puts the programs
# and the shipped files together in <dir>/lib/zelva8/ (the program folder, as
# build/bin/ is in the build tree), links the launcher and the calculators
# into <dir>/bin/, and adds a desktop entry for each of them and the types of
# the calculators' data files, so that a file manager opens a data file in
# its calculator (the calculator's command line names the file).
#
# Components: programs, data (both in ZEL_INSTALL_APPDIR), desktop.

# Each program with a desktop entry: program|name shown|data file kind|the
# previous version's extension (the last two empty for a calculator without
# data files; the launcher reads no command line).
set(ZEL_DESKTOP_PROGRAMS
  "Zel8_Menu|Korvanaゼルヴァ８||"
  "Zel8_Jiku|軸の応力計算|Z8JK|JK1"
  "Zel8_Zevo2|引張コイルばね|Z8S2|SP2"
  "Zel8_Bane1|圧縮コイルばね|Z8S1|SP1"
  "Zel8_Bane3|ねじりコイルばね|Z8S3|SP3"
  "Zel8_Cam01|直動従節板カム|Z8C1|C01"
  "Zel8_Cam02|揺動従節板カム|Z8C2|C02"
  "Zel8_Cam03|ラジアン形揺動従節板カム|Z8C3|C03"
  "Zel8_Cam04|タンジェント形揺動従節板カム|Z8C4|C04"
  "Zel8_Cam05|サイン形揺動従節板カム|Z8C5|C05"
  "Zel8_Cam06|リンク形揺動従節板カム|Z8C6|C06"
  "Zel8_Link|リンク機構の計算|Z8LK|LK1"
  "Zel8_Gear|平歯車の計算|Z8GR|GR1"
  "Zel8_Chain|チェーンの計算|Z8CH|CH1"
  "Zel8_Belt|ベルトの長さ計算|Z8BL|BL1"
  "Zel8_GD2|ＧＤ＾２の計算|Z8GD|GD1"
  "Zel8_Power|軸の動力計算|Z8PW|PW1"
  "Zel8_CamCurve|任意カム曲線|Z8CC|CC1"
  "Zel8_Hameai|はめあい公差||"
  "Zel8_Bolt|ねじの張力計算||"
  "Zel8_Bearing|ベアリングの寿命計算||"
)

# The programs of the table on the PATH of a system installation.
set(ZEL_LINKED_PROGRAMS)
foreach(entry ${ZEL_DESKTOP_PROGRAMS})
  string(REGEX MATCH "^[^|]+" program "${entry}")
  list(APPEND ZEL_LINKED_PROGRAMS ${program})
endforeach()
install(CODE "
  file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin\")
  foreach(program ${ZEL_LINKED_PROGRAMS})
    file(CREATE_LINK \"../${ZEL_INSTALL_APPDIR}/\${program}\" \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/\${program}\"
         SYMBOLIC)
  endforeach()
" COMPONENT programs)

# The desktop entries and the type list are written at install time, when the
# prefix that the entries name is known.
install(CODE "
  set(ZEL_DESKTOP_PROGRAMS \"${ZEL_DESKTOP_PROGRAMS}\")
  set(ZEL_INSTALL_APPDIR \"${ZEL_INSTALL_APPDIR}\")
" COMPONENT desktop)
install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/install_desktop_files.cmake COMPONENT desktop)
