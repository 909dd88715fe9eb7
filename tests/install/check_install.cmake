# cmake -DBUILD=tree -DSTAGE=dir -DVERSION=x.y.z -P check_install.cmake
set(prefix /opt/vazizir)
set(root ${STAGE}${prefix})
file(REMOVE_RECURSE ${STAGE})
execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${STAGE} ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix}
                RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE error)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${error}")
endif()

# Exactly these files: the program is no command on the PATH.
file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${root} ${root}/*)
list(SORT installed)
set(expected bin/vazizir libexec/vazizir/vazizir-main share/bash-completion/completions/vazizir
             share/doc/vazizir/LICENSE share/doc/vazizir/README.md share/doc/vazizir/vazizir.1
             share/man/man1/vazizir.1 share/zsh/site-functions/_vazizir)
if(NOT installed STREQUAL expected)
  message(FATAL_ERROR "installed: ${installed}\nexpected:  ${expected}")
endif()

execute_process(COMMAND ${root}/bin/vazizir --version OUTPUT_VARIABLE out RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT out STREQUAL "vazizir ${VERSION}\n")
  message(FATAL_ERROR "vazizir --version: exit ${status}, printed '${out}'")
endif()

# Run for real on an empty game directory: the program it finds in libexec refuses a standard
# input that is no terminal, with its own line, the companion says that no game is there, and
# the directory is left as it was.
set(game ${STAGE}/game)
file(MAKE_DIRECTORY ${game})
file(REAL_PATH ${game} shown)
execute_process(COMMAND ${root}/bin/vazizir ${game} -I INPUT_FILE /dev/null OUTPUT_VARIABLE out
                ERROR_VARIABLE err RESULT_VARIABLE status)
set(expected_err "vazizir: standard input and output must be a terminal
vazizir: no game in ${shown}; start vazizir DIR with the game's directory, for instance vazizir ~/dos/kyr
")
# Each line is broken between words to fit the screen, wherever the directory's length puts it.
string(REPLACE "\n" " " err_words "${err}")
string(REPLACE "\n" " " expected_words "${expected_err}")
if(NOT status EQUAL 1 OR NOT err_words STREQUAL expected_words)
  message(FATAL_ERROR "installed vazizir on a game directory: exit ${status}, error output '${err}'")
endif()
file(GLOB left ${game}/*)
if(left)
  message(FATAL_ERROR "left in the game directory: ${left}")
endif()
file(REMOVE_RECURSE ${STAGE})
