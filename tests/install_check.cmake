# SPDX-License-Identifier: GPL-3.0-or-later
cmake_policy(VERSION 3.25)
# Installs the build into a scratch prefix and checks that the program, the command-line companion,
# the menu entry, the icon and the Greek translation land where a desktop finds them.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${PREFIX}"
                RESULT_VARIABLE failed OUTPUT_QUIET)
if(failed)
  message(FATAL_ERROR "cmake --install failed")
endif()
foreach(f bin/skiafoto bin/skiafoto-profile share/applications/skiafoto.desktop
          share/icons/hicolor/scalable/apps/skiafoto.svg share/skiafoto/translations/skiafoto_el.qm)
  if(NOT EXISTS "${PREFIX}/${f}")
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
file(STRINGS "${PREFIX}/share/applications/skiafoto.desktop" entry)
foreach(line "Exec=skiafoto" "Icon=skiafoto" "Type=Application")
  if(NOT line IN_LIST entry)
    message(FATAL_ERROR "the menu entry lacks ${line}")
  endif()
endforeach()
file(GLOB libraries "${PREFIX}/lib*/*")
if(libraries)
  message(FATAL_ERROR "libraries installed: ${libraries}")
endif()
file(REMOVE_RECURSE "${PREFIX}")
message(STATUS "installed: program, skiafoto-profile, menu entry and icon")
