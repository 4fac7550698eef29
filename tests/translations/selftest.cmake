# SPDX-License-Identifier: GPL-3.0-or-later
cmake_policy(VERSION 3.25)
# The translation check refuses a .ts with one translation left unfinished and one with a text of
# the sources missing, and passes the tree's own.
#
# Names in this file: none transliterated.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(READ "${TS}" complete)

function(check name ts expect_pass)
  execute_process(COMMAND "${CMAKE_COMMAND}" -DLUPDATE=${LUPDATE} -DLRELEASE=${LRELEASE}
                          -DTS=${ts} "-DSOURCES=${SOURCES}" -DWORK=${WORK}/${name}
                          -DQM=${WORK}/${name}.qm -P "${CHECK}"
                  RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(expect_pass AND failed)
    message(FATAL_ERROR "${name}: the check refused it:\n${out}")
  elseif(NOT expect_pass AND NOT failed)
    message(FATAL_ERROR "${name}: the check let it pass:\n${out}")
  endif()
  if(NOT expect_pass AND EXISTS "${WORK}/${name}.qm")
    message(FATAL_ERROR "${name}: a refused translation left its .qm behind")
  endif()
endfunction()

check(tree "${TS}" TRUE)

string(FIND "${complete}" "<translation>" at)
string(SUBSTRING "${complete}" 0 ${at} head)
string(SUBSTRING "${complete}" ${at} -1 tail)
string(REGEX REPLACE "^<translation>[^<]*</translation>" "<translation type=\"unfinished\"></translation>"
       tail "${tail}")
file(WRITE "${WORK}/unfinished.ts" "${head}${tail}")
check(unfinished "${WORK}/unfinished.ts" FALSE)

string(REGEX REPLACE "<message>[^<]*<source>Save data…</source>[^<]*<translation>[^<]*</translation>[^<]*</message>"
       "" missing "${complete}")
if(missing STREQUAL complete)
  message(FATAL_ERROR "the self-test found no message to take out of ${TS}")
endif()
file(WRITE "${WORK}/missing.ts" "${missing}")
check(missing "${WORK}/missing.ts" FALSE)
