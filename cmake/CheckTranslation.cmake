# SPDX-License-Identifier: GPL-3.0-or-later
cmake_policy(VERSION 3.25)
# Builds a translation's .qm and fails when a text the user reads is left untranslated. The .ts
# is first brought up to date with the sources in a scratch copy (a text new in the sources comes
# in unfinished, a text gone from them is dropped), and lrelease's own count decides:
# every message finished, none unfinished, no untranslated text ignored.
#
# cmake -DLUPDATE=... -DLRELEASE=... -DTS=<file.ts> -DSOURCES=<dir|dir|...> -DWORK=<scratch dir>
#       -DQM=<output .qm> -P CheckTranslation.cmake
foreach(v LUPDATE LRELEASE TS SOURCES WORK QM)
  if(NOT DEFINED ${v})
    message(FATAL_ERROR "CheckTranslation.cmake needs -D${v}=...")
  endif()
endforeach()
string(REPLACE "|" ";" SOURCES "${SOURCES}")
get_filename_component(name "${TS}" NAME)
# The Makefile generators, unlike Ninja, do not create the folder of a custom command's output.
get_filename_component(qm_dir "${QM}" DIRECTORY)
file(MAKE_DIRECTORY "${WORK}" "${qm_dir}")
set(merged "${WORK}/${name}")
file(COPY_FILE "${TS}" "${merged}")
execute_process(COMMAND "${LUPDATE}" -silent -no-obsolete -locations none -extensions cpp,h
                        -tr-function-alias QT_TRANSLATE_NOOP+=SKIAFOTO_TRANSLATE_NOOP
                        ${SOURCES} -ts "${merged}"
                RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(failed)
  message(FATAL_ERROR "lupdate failed on ${TS}:\n${out}")
endif()
execute_process(COMMAND "${LRELEASE}" "${merged}" -qm "${QM}"
                RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(failed)
  message(FATAL_ERROR "lrelease failed on ${TS}:\n${out}")
endif()
if(NOT out MATCHES "Generated ([0-9]+) translation\\(s\\) \\(([0-9]+) finished and ([0-9]+) unfinished\\)")
  message(FATAL_ERROR "lrelease did not say what it generated from ${TS}:\n${out}")
endif()
set(generated ${CMAKE_MATCH_1})
set(finished ${CMAKE_MATCH_2})
set(unfinished ${CMAKE_MATCH_3})
set(ignored 0)
if(out MATCHES "Ignored ([0-9]+) untranslated source text")
  set(ignored ${CMAKE_MATCH_1})
endif()
if(generated EQUAL 0 OR NOT unfinished EQUAL 0 OR NOT ignored EQUAL 0
   OR NOT finished EQUAL generated)
  file(REMOVE "${QM}")
  message(FATAL_ERROR "${TS} is not complete: ${unfinished} unfinished, ${ignored} untranslated "
                      "(the sources' texts merged in ${merged}):\n${out}")
endif()
message(STATUS "${name}: ${finished} translations, all finished")
