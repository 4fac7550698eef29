# SPDX-License-Identifier: GPL-3.0-or-later
# project_warnings(<target> [STRICT]): the one place for compiler flags.
# STRICT adds -Wshadow -Wconversion, used by the kernel.
function(project_warnings target)
  cmake_parse_arguments(PW "STRICT" "" "" ${ARGN})
  get_target_property(kind ${target} TYPE)
  set(scope PRIVATE)
  if(kind STREQUAL "INTERFACE_LIBRARY")
    return()
  endif()
  target_compile_options(${target} ${scope} -Wall -Wextra -Wpedantic)
  if(PW_STRICT)
    target_compile_options(${target} ${scope} -Wshadow -Wconversion)
  endif()
  if(WARNINGS_AS_ERRORS)
    target_compile_options(${target} ${scope} -Werror)
  endif()
  target_compile_features(${target} PUBLIC cxx_std_20)
endfunction()
