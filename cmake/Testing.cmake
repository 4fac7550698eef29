# SPDX-License-Identifier: GPL-3.0-or-later
# add_project_test(<layer> <name> [GUI] [SCREEN <config>] LIBS ...): builds
# tests/<layer>/test_<name>.cpp as <layer>-<name>, labels it with its layer ("gui" too for widget
# tests) and runs widget tests on the offscreen platform with a 1920 x 1080 screen, or the screen
# that tests/<config> describes.
set(SKIAFOTO_OFFSCREEN_CONFIG "${CMAKE_SOURCE_DIR}/tests/offscreen-1920x1080.json")

function(add_project_test layer name)
  cmake_parse_arguments(T "GUI" "SCREEN" "LIBS;SOURCES" ${ARGN})
  set(screen "${SKIAFOTO_OFFSCREEN_CONFIG}")
  if(T_SCREEN)
    set(screen "${CMAKE_SOURCE_DIR}/tests/${T_SCREEN}")
  endif()
  set(target ${layer}-${name})
  add_executable(${target} test_${name}.cpp ${T_SOURCES})
  target_link_libraries(${target} PRIVATE ${T_LIBS})
  project_warnings(${target})
  add_test(NAME ${target} COMMAND ${target})
  if(T_GUI)
    set_tests_properties(${target} PROPERTIES LABELS "gui;${layer}"
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen:configfile=${screen}")
  else()
    set_tests_properties(${target} PROPERTIES LABELS "${layer}")
  endif()
endfunction()
