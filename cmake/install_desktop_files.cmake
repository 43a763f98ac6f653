# Run by `cmake --install` (see ZelInstall.cmake): writes a desktop entry for
# each program of ZEL_DESKTOP_PROGRAMS and the type list of the data files,
# then refreshes the type and entry caches of the prefix when the tools are
# there and the files go straight to their place (no DESTDIR).

set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(applications "${root}/share/applications")
set(mime_packages "${root}/share/mime/packages")
file(MAKE_DIRECTORY "${applications}" "${mime_packages}")

# The program's path as an Exec key holds it: quoted when it holds more than
# plain path characters, with the characters special inside quotes escaped,
# and the key's own escapes.
function(zel_exec_path path out)
  if(path MATCHES "^[A-Za-z0-9/._+-]+$")
    set(${out} "${path}" PARENT_SCOPE)
    return()
  endif()
  string(REPLACE "\\" "\\\\" path "${path}")
  string(REPLACE "\"" "\\\"" path "${path}")
  string(REPLACE "`" "\\`" path "${path}")
  string(REPLACE "$" "\\$" path "${path}")
  string(REPLACE "\\" "\\\\" path "${path}")  # the key's escape of a backslash
  string(REPLACE "%" "%%" path "${path}")
  set(${out} "\"${path}\"" PARENT_SCOPE)
endfunction()

set(types "")
foreach(entry ${ZEL_DESKTOP_PROGRAMS})
  if(NOT entry MATCHES "^([^|]+)\\|([^|]+)\\|([^|]*)\\|([^|]*)$")
    message(FATAL_ERROR "not an entry of the desktop program table: ${entry}")
  endif()
  set(program "${CMAKE_MATCH_1}")
  set(caption "${CMAKE_MATCH_2}")
  set(kind "${CMAKE_MATCH_3}")
  set(previous "${CMAKE_MATCH_4}")
  string(TOLOWER "${program}" id)
  string(REGEX REPLACE "^zel8_" "" id "${id}")

  zel_exec_path("${CMAKE_INSTALL_PREFIX}/${ZEL_INSTALL_APPDIR}/${program}" exec)
  if(program STREQUAL "Zel8_Menu")
    set(name "${caption}")
  else()
    set(name "Korvanaゼルヴァ・${caption}")
  endif()
  set(desktop "[Desktop Entry]\nType=Application\nName=${name}\n")
  if(kind)
    set(type "application/x-zelva8-${id}")
    string(APPEND desktop "Exec=${exec} %f\nMimeType=${type};\n")
    string(APPEND types
      "  <mime-type type=\"${type}\">\n"
      "    <comment>ゼルヴァ８データファイル（${caption}）</comment>\n"
      "    <sub-class-of type=\"text/plain\"/>\n"
      "    <glob pattern=\"*.${kind}\"/>\n"
      "    <glob pattern=\"*.${previous}\"/>\n"
      "  </mime-type>\n")
  else()
    string(APPEND desktop "Exec=${exec}\n")
  endif()
  string(APPEND desktop "Terminal=false\nCategories=Science;Engineering;\n")
  message(STATUS "Installing: ${applications}/zelva8-${id}.desktop")
  file(WRITE "${applications}/zelva8-${id}.desktop" "${desktop}")
endforeach()

message(STATUS "Installing: ${mime_packages}/zelva8.xml")
file(WRITE "${mime_packages}/zelva8.xml"
  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
  "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
  "${types}"
  "</mime-info>\n")

if("$ENV{DESTDIR}" STREQUAL "")
  find_program(ZEL_UPDATE_MIME update-mime-database)
  if(ZEL_UPDATE_MIME)
    execute_process(COMMAND "${ZEL_UPDATE_MIME}" "${root}/share/mime")
  endif()
  find_program(ZEL_UPDATE_DESKTOP update-desktop-database)
  if(ZEL_UPDATE_DESKTOP)
    execute_process(COMMAND "${ZEL_UPDATE_DESKTOP}" "${applications}")
  endif()
endif()
