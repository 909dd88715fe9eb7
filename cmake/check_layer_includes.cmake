# cmake -DROOT=... -DFOLDER=ui "-DVISIBLE=ui;platform/dos;platform/files" "-DFILES=..." -DSTAMP=... -P
# Fails when a file of FOLDER includes a project header outside the folders VISIBLE names, names
# a header by a path that climbs (`../`, `./`), which hides the folder it comes from, or, outside
# platform/, includes a host header: only platform/ talks to the host, so that the rest builds and
# behaves alike on every system.
#
# A host header is any header named with `.h` in angle brackets (the C library's, POSIX's and
# Windows' own: <unistd.h>, <fcntl.h>, <sys/...>, <windows.h>), and the C++ headers that reach
# the host's files, streams or signals past the file layer and the console.
set(host_cxx_headers filesystem fstream iostream cstdio csignal)
string(REGEX MATCH "^platform(/|$)" on_host "${FOLDER}")

set(bad "")
foreach(file IN LISTS FILES)
  file(RELATIVE_PATH shown ${ROOT} ${file})
  file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
  foreach(line IN LISTS includes)
    if(line MATCHES "^[^<\"]*<([^>]+)>")
      set(header "${CMAKE_MATCH_1}")
      list(FIND host_cxx_headers "${header}" host_cxx)
      if(NOT on_host AND (header MATCHES "\\.h$" OR NOT host_cxx EQUAL -1))
        string(APPEND bad "  ${shown}: #include <${header}> (a host header)\n")
      endif()
      continue()
    endif()
    string(REGEX REPLACE "^[^\"]*\"([^\"]+)\".*$" "\\1" header "${line}")
    if(header MATCHES "(^|/)\\.\\.?/")
      string(APPEND bad "  ${shown}: #include \"${header}\" (a path that climbs)\n")
      continue()
    endif()
    get_filename_component(header_folder "${header}" DIRECTORY)
    # A bare name is the including file's own folder; a folder outside the project (none today)
    # would not be one of the layers.
    if(header_folder STREQUAL "" OR NOT EXISTS ${ROOT}/${header})
      continue()
    endif()
    list(FIND VISIBLE "${header_folder}" found)
    if(found EQUAL -1)
      string(APPEND bad "  ${shown}: #include \"${header}\"\n")
    endif()
  endforeach()
endforeach()
if(bad)
  string(REPLACE ";" ", " allowed "${VISIBLE}")
  message(FATAL_ERROR "${FOLDER}/ may include only from ${allowed}, by the header's path from the "
                      "project's root, and host headers only inside platform/; these break the rule:\n${bad}")
endif()
file(TOUCH ${STAMP})
