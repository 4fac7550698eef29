# SPDX-License-Identifier: GPL-3.0-or-later
cmake_policy(VERSION 3.25)
# Installs the build into a scratch prefix and checks that the program, the command-line companion,
# the menu entry, the icon, the Greek translations, the copyright and the changelog land where a
# desktop and Debian find them, and that the menu entry and the changelog say what they must.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${PREFIX}"
                RESULT_VARIABLE failed OUTPUT_QUIET)
if(failed)
  message(FATAL_ERROR "cmake --install failed")
endif()
foreach(f bin/skiafoto bin/skiafoto-profile share/applications/skiafoto.desktop
          share/icons/hicolor/scalable/apps/skiafoto.svg share/skiafoto/translations/skiafoto_el.qm
          share/skiafoto/translations/qtbase_el.qm share/doc/skiafoto/copyright
          share/doc/skiafoto/changelog.gz share/mime/packages/skiafoto.xml
          share/skiafoto/lessons/1-point-source.skiafoto)
  if(NOT EXISTS "${PREFIX}/${f}")
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
file(STRINGS "${PREFIX}/share/applications/skiafoto.desktop" entry ENCODING UTF-8)
foreach(line "Exec=skiafoto %f" "MimeType=application/x-skiafoto-scene;" "Icon=skiafoto" "Type=Application" "Name[el]=Σκιαφώτο"
             "Comment[el]=Φως, σκιά και παρασκιά κατά τον Αλ Χάιθαμ")
  if(NOT line IN_LIST entry)
    message(FATAL_ERROR "the menu entry lacks ${line}")
  endif()
endforeach()
# desktop-file-validate prints errors and hints alike; the entry must give neither.
find_program(VALIDATE desktop-file-validate)
if(VALIDATE)
  execute_process(COMMAND "${VALIDATE}" "${PREFIX}/share/applications/skiafoto.desktop"
                  RESULT_VARIABLE failed OUTPUT_VARIABLE said ERROR_VARIABLE said)
  if(failed OR NOT said STREQUAL "")
    message(FATAL_ERROR "desktop-file-validate on the menu entry:\n${said}")
  endif()
endif()

# The copyright in the machine-readable format, under the licence the sources name.
file(STRINGS "${PREFIX}/share/doc/skiafoto/copyright" copyright)
foreach(line "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"
             "Files: *" "License: GPL-3.0-or-later")
  if(NOT line IN_LIST copyright)
    message(FATAL_ERROR "the copyright lacks ${line}")
  endif()
endforeach()
# The changelog, compressed by gzip, opens on the package's version.
find_program(GZIP gzip REQUIRED)
execute_process(COMMAND "${GZIP}" -dc "${PREFIX}/share/doc/skiafoto/changelog.gz"
                RESULT_VARIABLE failed OUTPUT_VARIABLE text ERROR_VARIABLE said)
if(failed)
  message(FATAL_ERROR "changelog.gz does not open: ${said}")
endif()
string(REGEX MATCH "^[^\n]*" first "${text}")
if(NOT first MATCHES "^skiafoto \\(${VERSION}\\) [a-z]+; urgency=[a-z]+$")
  message(FATAL_ERROR "the changelog opens on '${first}', not on version ${VERSION}")
endif()
if(NOT text MATCHES "\n -- [^\n<]+ <[^\n>]+>  [A-Z][a-z][a-z], [0-9]+ [A-Z][a-z][a-z] [0-9]+ ")
  message(FATAL_ERROR "the changelog has no trailer line ' -- name <address>  date'")
endif()
file(GLOB libraries "${PREFIX}/lib*/*")
if(libraries)
  message(FATAL_ERROR "libraries installed: ${libraries}")
endif()
file(REMOVE_RECURSE "${PREFIX}")
message(STATUS "installed: program, skiafoto-profile, menu entry, icon, translations, copyright and changelog")
